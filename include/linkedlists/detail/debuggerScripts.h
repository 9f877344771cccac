// detail/debuggerScripts.h: names gdb's pretty-printers for the lists in the program itself, so
// that gdb loads them for any program built with these headers, with no step of the user's.
//
// The entry goes into the section .debug_gdb_scripts, which gdb reads from every executable and
// shared library it loads: a byte 1 (a Python file) and the file's name. gdb opens that name as it
// stands, and runs the file only if it lies in its auto-load safe path, which by default is its
// data directory's auto-load folder: /usr/share/gdb/auto-load on Debian, where the package puts
// the printers. The section is not loaded into memory, and identical entries from many
// translation units merge into one ("MS": mergeable strings). An installed CMake package names
// the printers under its own prefix instead (LINKEDLISTS_GDB_SCRIPT); a program built against
// another prefix then needs that prefix's auto-load folder in gdb's safe path.
// LINKEDLISTS_NO_GDB_SCRIPTS leaves the entry out.
#ifndef LINKEDLISTS_DETAIL_DEBUGGERSCRIPTS_H
#define LINKEDLISTS_DETAIL_DEBUGGERSCRIPTS_H

#if !defined(LINKEDLISTS_NO_GDB_SCRIPTS) && defined(__ELF__) && (defined(__GNUC__) || defined(__clang__))
#if !defined(LINKEDLISTS_GDB_SCRIPT)
#define LINKEDLISTS_GDB_SCRIPT "/usr/share/gdb/auto-load/linkedlists/linkedlists_printers.py"
#endif
__asm__(
    ".pushsection \".debug_gdb_scripts\", \"MS\",@progbits,1\n"
    ".byte 1\n"
    ".asciz \"" LINKEDLISTS_GDB_SCRIPT
    "\"\n"
    ".popsection\n");
#endif

#endif  // LINKEDLISTS_DETAIL_DEBUGGERSCRIPTS_H
