# LLDB formatters for the linkedlists library: both lists (a summary and their elements as
# children), their iterators and nodePool. Load with
#     command script import <prefix>/share/lldb/linkedlists/linkedlists_formatters.py
# (in ~/.lldbinit to have them always). They go into the category "linkedlists".
#
# Members are read by name, never by offset: the iterator carries more in the extensive and debug
# checking modes, and the list a registry of its iterators in the debug mode.

import lldb

CATEGORY = "linkedlists"
# The concrete lists, and the base alone (whose final template argument, an allocator, ends in a
# bracket); the lists' iterator has a formatter of its own.
LIST_PATTERN = r"^linkedlists::((un)?orderedLinkedList<.+>|linkedListType<.+[> ]>)$"
ITERATOR_PATTERN = r"^linkedlists::detail::listIterator<.+, (true|false)>$"
POOL_PATTERN = r"^linkedlists::nodePool$"


def unsigned(value):
    return value.GetValueAsUnsigned(0)


class ListChildren:
    """The elements of a list as children [0], [1], ..., never past its count."""

    def __init__(self, value, internal_dict):
        self.value = value
        self.nodes = []

    def update(self):
        self.nodes = []
        count = self.value.GetChildMemberWithName("count").GetValueAsSigned(0)
        node = self.value.GetChildMemberWithName("first")
        # The chain is walked once per stop; the count bounds it, so that a chain that loops ends.
        while unsigned(node) != 0 and len(self.nodes) < count:
            self.nodes.append(node)
            node = node.Dereference().GetChildMemberWithName("link")
        return False

    def num_children(self):
        return len(self.nodes)

    def get_child_index(self, name):
        try:
            return int(name.lstrip("[").rstrip("]"))
        except ValueError:
            return -1

    def get_child_at_index(self, index):
        if not 0 <= index < len(self.nodes):
            return None
        info = self.nodes[index].Dereference().GetChildMemberWithName("info")
        return info.CreateValueFromData("[%d]" % index, info.GetData(), info.GetType())

    def has_children(self):
        return True


def list_summary(value, internal_dict):
    count = value.GetNonSyntheticValue().GetChildMemberWithName("count").GetValueAsSigned(0)
    return "empty" if count <= 0 else "length %d" % count


def decode_position(at):
    """What an iterator's position word stands for: ("end", 0), ("before_begin", the address of
    the list's `first`) or ("element", the node's address). The one place that knows how
    before_begin() is written: the address of `first` with its low bit set."""
    if at == 0:
        return "end", 0
    if at & 1:
        return "before_begin", at & ~1
    return "element", at


def element_text(value):
    return value.GetSummary() or value.GetValue() or ""


def iterator_summary(value, internal_dict):
    kind, address = decode_position(unsigned(value.GetChildMemberWithName("at_")))
    if kind == "end":
        return "end iterator"
    if kind == "before_begin":
        return "before_begin iterator"
    gone = value.GetChildMemberWithName("tracking_").GetChildMemberWithName("gone_")
    if gone.IsValid() and unsigned(gone) != 0:
        return "iterator to an element that is gone"
    node_pointer = node_pointer_type(value)
    if node_pointer is None:
        return "iterator at 0x%x" % address
    node = value.CreateValueFromAddress("node", address, node_pointer.GetPointeeType())
    return "iterator to %s" % element_text(node.GetChildMemberWithName("info"))


def first_argument(name):
    """The first template argument of a type named "name<...>", brackets balanced."""
    depth = 0
    start = name.index("<") + 1
    for index in range(start, len(name)):
        depth += {"<": 1, ">": -1}.get(name[index], 0)
        if depth < 0 or (depth == 0 and name[index] == ","):
            return name[start:index].strip()
    return None


def node_pointer_type(iterator):
    """nodeType<T>* for an iterator listIterator<T, isConst>, found by name."""
    target = iterator.GetTarget()
    name = iterator.GetType().GetCanonicalType().GetName()
    node = target.FindFirstType("linkedlists::nodeType<%s>" % first_argument(name))
    return node.GetPointerType() if node.IsValid() else None


def plural(count, word):
    return "%d %s%s" % (count, word, "" if count == 1 else "s")


def pool_summary(value, internal_dict):
    count, size = 0, 0
    chunk = value.GetChildMemberWithName("chunks_")
    while unsigned(chunk) != 0:
        count += 1
        size += unsigned(chunk.Dereference().GetChildMemberWithName("bytes"))
        chunk = chunk.Dereference().GetChildMemberWithName("next")
    parts = ["%s (%s)" % (plural(count, "chunk"), plural(size, "byte"))]
    classes = value.GetChildMemberWithName("classes_")
    granule = 8  # one class per multiple of 8 bytes
    for index in range(classes.GetNumChildren()):
        size_class = classes.GetChildAtIndex(index)
        blocks = unsigned(size_class.GetChildMemberWithName("chunkBlocks"))
        if blocks == 0:
            continue
        block = (index + 1) * granule
        free = 0
        at = size_class.GetChildMemberWithName("freeBlocks")
        while unsigned(at) != 0 and free < (1 << 20):
            free += 1
            at = at.Dereference().GetChildMemberWithName("next")
        unused = (unsigned(size_class.GetChildMemberWithName("end"))
                  - unsigned(size_class.GetChildMemberWithName("next"))) // block
        parts.append("%d-byte blocks: %d free, %d of the newest chunk's %d not handed out"
                     % (block, free, unused, blocks))
    return "; ".join(parts)


def __lldb_init_module(debugger, internal_dict):
    module = __name__
    for command in (
        'type synthetic add -x "%s" -l %s.ListChildren -w %s' % (LIST_PATTERN, module, CATEGORY),
        'type summary add -x "%s" -F %s.list_summary -e -w %s' % (LIST_PATTERN, module, CATEGORY),
        'type summary add -x "%s" -F %s.iterator_summary -w %s' % (ITERATOR_PATTERN, module, CATEGORY),
        'type summary add -x "%s" -F %s.pool_summary -w %s' % (POOL_PATTERN, module, CATEGORY),
        "type category enable %s" % CATEGORY,
    ):
        debugger.HandleCommand(command)
