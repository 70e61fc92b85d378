// quillbox tour: every dialog of the library, opened with sample content and
// driven by the robot. On a display it plays at a person's pace; headless it
// writes a picture before every step into a folder, and the transcript.
#include "cli/commands/Commands.h"
#include "cli/commands/StandardStreams.h"
#include "script/ScriptRunner.h"
#include "win/display/display.h"
#include "win/kernel/AtomicFile.h"

#include <cstdio>
#include <filesystem>
#include <ostream>
#include <sstream>

namespace cli {

extern const char* const kTourScript;

namespace {

// Writes to two streams at once: the terminal and the transcript file.
class TeeBuffer : public std::streambuf {
public:
    TeeBuffer(std::streambuf* first, std::streambuf* second) : m_first(first), m_second(second) { }

protected:
    int overflow(int c) override
    {
        if (c == EOF)
            return !EOF;
        m_first->sputc(static_cast<char>(c));
        m_second->sputc(static_cast<char>(c));
        return c;
    }
    int sync() override { return m_first->pubsync() | m_second->pubsync(); }

private:
    std::streambuf* m_first;
    std::streambuf* m_second;
};

} // namespace

int run_tour(const GlobalOptions& options, const std::vector<std::string>& arguments)
{
    std::string folder = "quillbox-tour";
    int pace = -1;
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--output" && i + 1 < arguments.size())
            folder = arguments[++i];
        else if (arguments[i] == "--pace" && i + 1 < arguments.size())
            pace = std::atoi(arguments[++i].c_str());
        else {
            std::fprintf(stderr, "quillbox tour: unknown option %s (quillbox tour --help)\n", arguments[i].c_str());
            return kExitError;
        }
    }
    std::string error;
    auto choice = options.headless ? win::display::DisplayChoice::Headless : win::display::configured_display();
    if (!win::display::start_display(choice, error)) {
        std::fprintf(stderr, "quillbox tour: %s\n", error.c_str());
        return kExitError;
    }
    const bool on_screen = win::display::running_display() == "sdl";
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // The transcript file is written whole at the end, the way every file is
    // (a link followed, a pipe written in place, a folder refused).
    std::ostringstream file;
    TeeBuffer tee(standard_output().rdbuf(), file.rdbuf());
    std::ostream transcript(&tee);

    script::PlayOptions play;
    play.picture_folder = folder;
    play.pace_milliseconds = pace >= 0 ? pace : on_screen ? 700 : 0;
    play.skip_unbuilt_calls = true;
    bool passed = false;
    {
        script::ScriptRunner runner(transcript, play);
        passed = runner.run_text(kTourScript, "tour");
        if (!passed)
            std::fprintf(stderr, "quillbox tour: %s\n", runner.failure().c_str());
    }
    transcript.flush();
    win::display::stop_display();
    if (!win::replace_file_atomically(folder + "/transcript.txt", file.str(), &error)) {
        std::fprintf(stderr, "quillbox tour: %s\n", error.c_str());
        return kExitError;
    }
    if (passed)
        std::printf("The tour's pictures and transcript are in %s/\n", folder.c_str());
    return passed ? kExitOk : kExitCancel;
}

} // namespace cli
