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

IdleObserver& observer()
{
    static IdleObserver& instance = *new IdleObserver; // never destroyed
    return instance;
}

} // namespace

bool run_idle()
{
    if (IdleObserver watching = observer()) {
        watching();
        MSG msg;
        if (take_message(&msg, 0, 0, 0, false))
            return true;
    }
    // A copy, so that the handler may replace itself while it runs.
    IdleHandler current = handler();
    if (!current)
        return false;
    return current();
}

void reset_idle()
{
    handler() = nullptr;
    observer() = nullptr;
}

} // namespace win::user

namespace win {

IdleHandler set_idle_handler(IdleHandler new_handler)
{
    IdleHandler previous = std::move(user::handler());
    user::handler() = std::move(new_handler);
    return previous;
}

IdleObserver set_idle_observer(IdleObserver new_observer)
{
    IdleObserver previous = std::move(user::observer());
    user::observer() = std::move(new_observer);
    return previous;
}

} // namespace win
