// A library loaded at run time whose thread-local block glibc allocates
// for each thread on its first use, from the heap.
thread_local char block[8];

extern "C" char *touchBlock()
{
    block[0] = 1;
    return block;
}
