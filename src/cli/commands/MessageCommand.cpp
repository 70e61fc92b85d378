// quillbox message: the message dialog in its seven styles.
#include "cli/commands/Commands.h"
#include "cli/commands/DialogCommand.h"

#include <cstdint>

namespace cli {

int run_message(const GlobalOptions& options, const std::vector<std::string>& arguments)
{
    DialogCommandSpec spec {"message", {{"--text", true}, {"--style", true}, {"--centre", false}, {"--center", false}},
        false, [](const DialogLibrary& library, const DialogRequest& request, DialogAnswer& answer, std::string& error) {
            const std::string style = request.value("--style", "info");
            const bool centre = request.has("--centre") || request.has("--center");
            std::string name = style == "attention" ? "MSGATTENTION"
                : style == "info"                   ? "MSGINFO"
                : style == "stop"                   ? "MSGSTOP"
                : style == "question"               ? "MSGOKCANCEL"
                                                    : "";
            if (name.empty()) {
                error = "--style takes attention, info, stop or question, not \"" + style + "\"";
                return false;
            }
            if (centre && style == "stop") {
                error = "the stop style has no centred form";
                return false;
            }
            if (centre)
                name += "_CENTER";
            int16_t button = library.function<exports::SHOWMSGINFO>()(
                library.parent(), request.value("--title").c_str(), request.value("--text").c_str(), name.c_str());
            answer.confirmed = button == 1; // IDOK
            return true;
        }};
    return run_dialog_command(spec, options, arguments);
}

} // namespace cli
