// quillbox question|info|warning|error: the library's message dialogs as a
// shell script asks a question or tells something, with the captions, texts
// and button labels it expects by default.
//
//   subcommand  template       buttons            exit
//   question    MSGOKCANCEL    Yes (OK), No       0 Yes, 1 No or the close box
//   info        MSGINFO        OK                 0 OK, 1 the close box
//   warning     MSGATTENTION   OK                 the same
//   error       MSGSTOP        OK                 the same
#include "cli/commands/Commands.h"
#include "cli/commands/DialogCommand.h"

#include <cstdint>

namespace cli {
namespace {

struct Notice {
    const char* name;
    const char* template_name;
    const char* caption;
    const char* text;
    bool asks; // a question: Yes and No
};

constexpr Notice kNotices[] = {
    {"question", "MSGOKCANCEL", "Question", "Are you sure you want to proceed?", true},
    {"info", "MSGINFO", "Information", "All updates are complete.", false},
    {"warning", "MSGATTENTION", "Warning", "Are you sure you want to proceed?", false},
    {"error", "MSGSTOP", "Error", "An error has occurred.", false},
};

int run_notice(const Notice& notice, const GlobalOptions& options, const std::vector<std::string>& arguments)
{
    DialogCommandSpec spec {notice.name, {{"--text", true}, {"--no-wrap", false}}, false,
        [&notice](const DialogLibrary& library, const DialogRequest& request, DialogAnswer& answer, std::string& error) {
            if (!notice.asks && request.has("--cancel-label")) {
                error = "--cancel-label: this message has no Cancel button, only OK";
                return false;
            }
            int16_t button = library.function<exports::SHOWMSGINFO>()(
                library.parent(), request.value("--title", notice.caption).c_str(),
                request.value("--text", notice.text).c_str(), notice.template_name);
            answer.confirmed = button == 1; // IDOK
            return true;
        }};
    spec.adjust = [&notice](const DialogRequest& request, DialogAdjustments& adjustments) {
        adjustments.no_wrap = request.has("--no-wrap");
        if (notice.asks) {
            adjustments.ok_label = request.value("--ok-label", "Yes");
            adjustments.cancel_label = request.value("--cancel-label", "No");
        }
    };
    return run_dialog_command(spec, options, arguments);
}

} // namespace

int run_question(const GlobalOptions& options, const std::vector<std::string>& arguments)
{
    return run_notice(kNotices[0], options, arguments);
}

int run_info(const GlobalOptions& options, const std::vector<std::string>& arguments)
{
    return run_notice(kNotices[1], options, arguments);
}

int run_warning(const GlobalOptions& options, const std::vector<std::string>& arguments)
{
    return run_notice(kNotices[2], options, arguments);
}

int run_error(const GlobalOptions& options, const std::vector<std::string>& arguments)
{
    return run_notice(kNotices[3], options, arguments);
}

} // namespace cli
