// The idle handler: what GetMessage and the modal loops call when the queue
// is empty (the display backend waits for real input there, the robot runs
// its next step).
#include "win/user/UserInternal.h"

namespace win::user {
namespace {

IdleHandler& handler()
{
    static IdleHandler& instance = *new IdleHandler; // never destroyed
    return instance;
}

} // namespace

bool run_idle()
{
    // A copy, so that the handler may replace itself while it runs.
    IdleHandler current = handler();
    if (!current)
        return false;
    return current();
}

void reset_idle()
{
    handler() = nullptr;
}

} // namespace win::user

namespace win {

IdleHandler set_idle_handler(IdleHandler new_handler)
{
    IdleHandler previous = std::move(user::handler());
    user::handler() = std::move(new_handler);
    return previous;
}

} // namespace win
