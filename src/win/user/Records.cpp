// MessageBeep and the records of beeps and help requests that the robot and
// tests read.
#include "win/user/UserInternal.h"

namespace win::user {
namespace {

struct Records {
    std::vector<BeepRecord> beeps;
    std::vector<HelpRecord> help;
};

Records& records()
{
    static Records& instance = *new Records; // never destroyed: unload entries may still use it
    return instance;
}

} // namespace

void record_help(HelpRecord record)
{
    records().help.push_back(std::move(record));
}

void reset_records()
{
    records() = Records{};
}

} // namespace win::user

namespace win {

void MessageBeep(UINT type)
{
    user::records().beeps.push_back(BeepRecord{type, virtual_time()});
}

const std::vector<BeepRecord>& beep_record()
{
    return user::records().beeps;
}

void clear_beep_record()
{
    user::records().beeps.clear();
}

const std::vector<HelpRecord>& help_record()
{
    return user::records().help;
}

void clear_help_record()
{
    user::records().help.clear();
}

} // namespace win
