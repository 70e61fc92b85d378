// The observers told about every new dialog: how a module above the layer
// (the 3-D module) styles dialogs without the dialog manager knowing it.
#include "win/user/DialogManager.h"

#include <utility>
#include <vector>

namespace win::user {
namespace {

struct Observer {
    int id;
    DialogCreatedObserver call;
};

struct Observers {
    std::vector<Observer> list;
    int last_id = 0;
};

Observers& observers()
{
    static Observers all;
    return all;
}

} // namespace

void notify_dialog_created(HWND dialog)
{
    // A copy: an observer may add or remove observers while it runs.
    const std::vector<Observer> current = observers().list;
    for (const Observer& observer : current)
        observer.call(dialog);
}

} // namespace win::user

namespace win {

int add_dialog_created_observer(DialogCreatedObserver observer)
{
    if (!observer)
        return 0;
    user::Observers& all = user::observers();
    all.list.push_back({++all.last_id, std::move(observer)});
    return all.last_id;
}

void remove_dialog_created_observer(int id)
{
    std::vector<user::Observer>& list = user::observers().list;
    std::erase_if(list, [id](const user::Observer& observer) { return observer.id == id; });
}

} // namespace win
