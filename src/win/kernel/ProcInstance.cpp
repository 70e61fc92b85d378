// Procedure instances. On a flat address space a procedure needs no thunk to
// load its data segment, so an instance is the procedure itself; the layer
// still counts them so that tests can see every instance freed again.
#include "win/kernel/kernel.h"

#include <map>

namespace win {
namespace {

std::map<FARPROC, int>& instances()
{
    static auto* made = new std::map<FARPROC, int>;
    return *made;
}

} // namespace

FARPROC MakeProcInstance(FARPROC procedure, HINSTANCE instance)
{
    (void)instance;
    if (procedure)
        ++instances()[procedure];
    return procedure;
}

// Freeing an instance that was never made (or is already freed) does nothing.
void FreeProcInstance(FARPROC procedure)
{
    auto& made = instances();
    auto it = made.find(procedure);
    if (it != made.end() && --it->second == 0)
        made.erase(it);
}

int proc_instances_in_use()
{
    int total = 0;
    for (const auto& [procedure, count] : instances())
        total += count;
    return total;
}

// The data segment never moves, so there is nothing to unlock.
void UnlockSegment(UINT segment) { (void)segment; }

} // namespace win
