// Module start and end: the module-wide objects of every part of the library,
// built by one explicit sequence in a fixed order and destroyed in reverse.
//
// The load-time entry of the shared object calls construct_module_objects()
// before LIBMAIN; WEP calls destroy_module_objects(). Unit tests that link the
// library's code directly call both themselves.
#pragma once

#include <cstddef>

namespace quillbox {

// One part's contribution: it creates its module-wide objects, and destroys them.
struct ModuleInitialiser {
    const char* module;
    void (*construct)();
    void (*destroy)();
};

// The initialisers in the order they run.
const ModuleInitialiser* module_initialisers(size_t& count);

enum class LifecycleStep { Constructed, Destroyed };
using LifecycleObserver = void (*)(const char* module, LifecycleStep step);
// Tells an observer (tests) about every construction and destruction.
void set_lifecycle_observer(LifecycleObserver observer);

void construct_module_objects();
void destroy_module_objects();
bool module_objects_live();

} // namespace quillbox
