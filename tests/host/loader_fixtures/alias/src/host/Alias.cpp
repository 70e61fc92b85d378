// A hand-typed alias hides the function pointer type from the cast.
using GetFunction = const char* (*)(const char*);
const char* get(const host::LibraryLoader& library)
{
    return reinterpret_cast<GetFunction>(library.address("QBGETSTRINGVAR"))("Name");
}
