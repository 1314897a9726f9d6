#ifdef __SANITIZE_ADDRESS__

// Keeps the GL driver loaded to the end. The leak checker runs at exit, and would take whatever an unloaded library's
// globals once held for leaks, with no name to suppress them by.
extern "C" int dlclose(void*)
{
    return 0;
}

#endif
