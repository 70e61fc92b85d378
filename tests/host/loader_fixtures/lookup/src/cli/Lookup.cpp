// A subcommand that looks an export up itself.
const char* entry(win::HINSTANCE library)
{
    return win::GetProcAddress(library, "GETSTRING") ? "found" : "";
}
