#include "foundation/freed_memory.h"

#include <QTimer>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__) && defined(__GLIBC__)
#include <elf.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {
// Long enough for the closed screen's deferred deletes and the repaint
// after it to have run, short enough to come before the next work does.
constexpr int kSettleMs = 500;

#if defined(__linux__) && defined(__GLIBC__)
int releaseExecutableRelocations(dl_phdr_info *info, size_t, void *released)
{
    ElfW(Addr) table = 0;
    ElfW(Xword) size = 0;
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr) &header = info->dlpi_phdr[i];
        if (header.p_type != PT_DYNAMIC)
            continue;
        for (auto *entry = reinterpret_cast<const ElfW(Dyn) *>(info->dlpi_addr + header.p_vaddr);
             entry->d_tag != DT_NULL; ++entry) {
            if (entry->d_tag == DT_RELA)
                table = entry->d_un.d_ptr;
            else if (entry->d_tag == DT_RELASZ)
                size = entry->d_un.d_val;
        }
    }
    // The loader may have made the table's address absolute in place.
    if (table != 0 && table < info->dlpi_addr)
        table += info->dlpi_addr;
    // Only where the file is mapped read-only: dropping a written page of a
    // writable mapping would lose what was written.
    bool readOnly = false;
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr) &header = info->dlpi_phdr[i];
        const ElfW(Addr) start = info->dlpi_addr + header.p_vaddr;
        if (header.p_type == PT_LOAD && table >= start && table + size <= start + header.p_memsz)
            readOnly = (header.p_flags & PF_W) == 0;
    }
    const auto page = static_cast<ElfW(Addr)>(sysconf(_SC_PAGESIZE));
    const ElfW(Addr) first = (table + page - 1) & ~(page - 1);
    const ElfW(Addr) end = (table + size) & ~(page - 1);
    if (readOnly && table != 0 && end > first
        && madvise(reinterpret_cast<void *>(first), end - first, MADV_DONTNEED) == 0)
        *static_cast<std::size_t *>(released) = end - first;
    return 1; // the first object is the executable; the libraries' pages are shared
}
#endif
} // namespace

std::size_t releaseLoaderRelocations()
{
    std::size_t released = 0;
#if defined(__linux__) && defined(__GLIBC__)
    dl_iterate_phdr(releaseExecutableRelocations, &released);
#endif
    return released;
}

void handFreedMemoryBackSoon(QObject *context)
{
#if defined(__GLIBC__)
    QTimer::singleShot(kSettleMs, context, [] {
        malloc_trim(0);
        releaseLoaderRelocations();
    });
#else
    Q_UNUSED(context);
#endif
}
