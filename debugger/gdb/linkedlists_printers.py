# gdb pretty-printers for the linkedlists library: both lists, their iterators, nodeType and
# nodePool.
#
# A program built with the library's headers names this file in its .debug_gdb_scripts section
# (see <linkedlists/detail/debuggerScripts.h>), so gdb loads it on its own where the file lies in
# gdb's auto-load safe path; `source <this file>` loads it by hand. Loaded from the section, the
# printers belong to the program's objfile; sourced, to every program.
#
# Members are read by name, never by offset: the iterator carries more in the extensive and debug
# checking modes, and the list a registry of its iterators in the debug mode.

import re

import gdb
import gdb.printing
import gdb.types

# The most blocks a free list is walked for: a pool whose list loops (a block given back twice
# while the checks were off) still prints.
FREE_LIST_WALK_LIMIT = 1 << 20


def member(value, name):
    """The member `name` of `value`, looked for in its bases too; None when it has none."""
    try:
        return value[name]
    except gdb.error:
        return None


def type_name(type_):
    """The type's name as the type printers give it (std::string rather than its template)."""
    type_ = type_.strip_typedefs()
    shown = gdb.types.apply_type_recognizers(gdb.types.get_type_recognizers(), type_)
    return shown if shown is not None else str(type_)


def is_default(argument, template, element):
    """Whether `argument` is template<element> (std::allocator<T>, std::less<T>)."""
    try:
        argument = argument.strip_typedefs()
        return (argument.tag or "").startswith(template + "<") and argument.template_argument(0) == element
    except (gdb.error, RuntimeError):
        return False


# The template arguments that may be left at their defaults, by position.
DEFAULT_ARGUMENTS = {
    "orderedLinkedList": {1: "std::less", 2: "std::allocator"},
    "unorderedLinkedList": {1: "std::allocator"},
    "linkedListType": {1: "std::allocator"},
}


def template_arguments(type_):
    arguments = []
    while True:
        try:
            arguments.append(type_.template_argument(len(arguments)))
        except (gdb.error, RuntimeError):
            return arguments


def list_name(type_, template):
    """The list's type written as a program would, without the template arguments left at their
    defaults: linkedlists::orderedLinkedList<int> rather than its three arguments."""
    arguments = template_arguments(type_)
    if not arguments:
        return type_.tag or str(type_)
    defaults = DEFAULT_ARGUMENTS[template]
    while len(arguments) > 1 and is_default(arguments[-1], defaults.get(len(arguments) - 1, ""), arguments[0]):
        arguments.pop()
    return "linkedlists::%s<%s>" % (template, ", ".join(type_name(argument) for argument in arguments))


def split_template(tag):
    """("name", "rest") for a tag "name<...>rest", the brackets balanced; None without brackets."""
    start = tag.find("<")
    if start < 0:
        return None
    depth = 0
    for index in range(start, len(tag)):
        depth += {"<": 1, ">": -1}.get(tag[index], 0)
        if depth == 0:
            return tag[:start], tag[index + 1 :]
    return None


def walk(first, limit):
    """The nodes of a chain from `first`, at most `limit` of them (a broken chain may loop)."""
    node = first
    taken = 0
    while node != 0 and taken < limit:
        yield node.dereference()
        node = node.dereference()["link"]
        taken += 1


class ListPrinter:
    """orderedLinkedList, unorderedLinkedList and their base: the length and the elements."""

    def __init__(self, value, template):
        self.value = value
        self.name = list_name(value.type.strip_typedefs(), template)

    def length(self):
        return int(self.value["count"])

    def to_string(self):
        length = self.length()
        if length <= 0:
            return "empty %s" % self.name
        return "%s of length %d" % (self.name, length)

    def children(self):
        # Lazily, so that gdb's `set print elements` cap stops the walk too; never past the
        # list's count, so that a chain that loops ends.
        for index, node in enumerate(walk(self.value["first"], max(self.length(), 0))):
            yield "[%d]" % index, node["info"]

    def display_hint(self):
        return "array"


def decode_position(at):
    """What an iterator's position word stands for: ("end", 0), ("before_begin", the address of
    the list's `first`) or ("element", the node's address). The one place that knows how
    before_begin() is written: the address of `first` with its low bit set."""
    if at == 0:
        return "end", 0
    if at & 1:
        return "before_begin", at & ~1
    return "element", at


def node_pointer_type(iterator_type):
    """nodeType<T>* for an iterator listIterator<T, isConst>."""
    return gdb.lookup_type("linkedlists::nodeType<%s>" % iterator_type.template_argument(0)).pointer()


class IteratorPrinter:
    """A list's iterator: the element it is at, or end, or before_begin."""

    def __init__(self, value):
        self.value = value

    def gone(self):
        # The debug mode's safe iterator knows when its element has been released; reading the
        # node then would show freed memory.
        tracking = member(self.value, "tracking_")
        gone = member(tracking, "gone_") if tracking is not None else None
        return gone is not None and bool(gone)

    def to_string(self):
        kind, address = decode_position(int(self.value["at_"]))
        if kind == "end":
            return "end iterator"
        if kind == "before_begin":
            return "before_begin iterator"
        if self.gone():
            return "iterator to an element that is gone"
        node = gdb.Value(address).cast(node_pointer_type(self.value.type.strip_typedefs())).dereference()
        return "iterator to %s" % node["info"].format_string()


class NodePrinter:
    """nodeType<T>: the element and the next node."""

    def __init__(self, value):
        self.value = value

    def to_string(self):
        type_ = self.value.type.strip_typedefs()
        try:
            return "linkedlists::nodeType<%s>" % type_name(type_.template_argument(0))
        except RuntimeError:
            return type_.tag

    def children(self):
        yield "info", self.value["info"]
        yield "link", self.value["link"]


def plural(count, word):
    return "%d %s%s" % (count, word, "" if count == 1 else "s")


class PoolPrinter:
    """nodePool: its chunks, and for each block size in use the blocks on its free list and those
    its newest chunk has not handed out yet."""

    def __init__(self, value):
        self.value = value

    def chunks(self):
        count, size = 0, 0
        chunk = self.value["chunks_"]
        while chunk != 0:
            count += 1
            size += int(chunk.dereference()["bytes"])
            chunk = chunk.dereference()["next"]
        return count, size

    @staticmethod
    def free_blocks(size_class):
        count = 0
        block = size_class["freeBlocks"]
        while block != 0 and count < FREE_LIST_WALK_LIMIT:
            count += 1
            block = block.dereference()["next"]
        return count

    def to_string(self):
        count, size = self.chunks()
        classes = self.value["classes_"]
        low, high = classes.type.strip_typedefs().range()
        granule = 8  # one class per multiple of 8 bytes
        held = []
        for index in range(low, high + 1):
            size_class = classes[index]
            if int(size_class["chunkBlocks"]) == 0:
                continue
            block = (index + 1) * granule
            free = self.free_blocks(size_class)
            unused = (int(size_class["end"]) - int(size_class["next"])) // block
            held.append("%d-byte blocks: %d free, %d of the newest chunk's %d not handed out"
                        % (block, free, unused, int(size_class["chunkBlocks"])))
        summary = "linkedlists::nodePool with %s (%s)" % (plural(count, "chunk"), plural(size, "byte"))
        return "; ".join([summary] + held)


class Printers(gdb.printing.PrettyPrinter):
    """Picks the printer by the type's name, typedefs stripped: a list, its iterator, a node or a
    pool, and none of the classes nested in a list."""

    LISTS = ("orderedLinkedList", "unorderedLinkedList", "linkedListType")
    ITERATOR = "linkedlists::detail::listIterator"

    def __init__(self):
        super().__init__("linkedlists")

    def __call__(self, value):
        type_ = value.type.strip_typedefs()
        if type_.code != gdb.TYPE_CODE_STRUCT:
            return None
        tag = type_.unqualified().tag
        if tag is None or not tag.startswith("linkedlists::"):
            return None
        if tag.startswith(self.ITERATOR + "<"):
            return IteratorPrinter(value)
        if tag == "linkedlists::nodePool":
            return PoolPrinter(value)
        parts = split_template(tag)
        if parts is None:
            return None
        name, rest = parts
        template = name[len("linkedlists::") :]
        if template in self.LISTS and rest == "":
            return ListPrinter(value, template)
        if template == "nodeType" and rest == "":
            return NodePrinter(value)
        return None


def register(objfile=None):
    """Adds the printers for `objfile`, or for every program when it is None."""
    gdb.printing.register_pretty_printer(objfile, Printers(), replace=True)


register(gdb.current_objfile())
