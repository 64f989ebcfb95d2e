// The leak check at exit with a thread alive that holds a dynamic TLS block
// of a library loaded at run time, as the test runners' threads do. The
// first such block of a fresh thread lies 16 bytes into a page, where the
// sanitizers' interceptor of __tls_get_addr, unless it is turned off, takes
// the allocator's chunk header for the block's bounds, and the leak check's
// tracer dies scanning them ("Tracer caught signal 11"): no leak report, and
// the run fails.
#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <thread>

// Usage: dynamic_tls_check <library>
int main(int argc, char **argv)
{
    if (argc != 2)
        return 2;
    void *library = dlopen(argv[1], RTLD_NOW);
    if (!library) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 2;
    }
    auto touchBlock = reinterpret_cast<char *(*)()>(dlsym(library, "touchBlock"));
    if (!touchBlock) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 2;
    }
    std::atomic<bool> touched { false };
    std::thread([&] {
        touchBlock();
        touched = true;
        // Alive at exit, so that the leak check scans this thread's block.
        for (;;)
            pause();
    }).detach();
    while (!touched)
        std::this_thread::yield();
    return 0;
}
