// A caller that types a signature by hand.
void set(win::FARPROC entry)
{
    reinterpret_cast<void (*)(const char*, const char*)>(entry)("Name", "value");
}
