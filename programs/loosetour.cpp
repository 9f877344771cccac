// loosetour: a guided tour of unorderedLinkedList. It runs one fixed script over built-in data
// and writes a labelled transcript of every result to standard output. It exits with status 0,
// or 1 when standard output could not be written.
#include <iostream>
#include <string>

#include <linkedlists/unorderedLinkedList.h>

#include "outputCheck.h"

// Walks through a series of sections, each of which fills lists, queries or changes them and
// prints what comes out. The sections run in a fixed order and some build on earlier ones: List 4
// is copied from List 3, and Lists 6 and 7 from List 5. All text goes to std::cout, whose buffer
// is wrapped by `output` for the whole run. Nothing here compares a result with an expected one,
// so the exit status speaks only for the writing, and a wrong list shows up only in the
// transcript.
int main() {
    // Declared before anything is written, so that even a failure on the first line is remembered.
    // Locals are destroyed in reverse order, so this one outlives the lists, and its destructor
    // then gives std::cout its own buffer back.
    outputCheck output;

    std::string bars;
    for (int i = 0; i < 70; i++) {
        bars += '-';
    }

    std::cout << std::endl;
    std::cout << "Quillon - Assignment #9" << std::endl;
    std::cout << "Unordered Linked Lists" << std::endl << std::endl;

    // The value 56 occurs twice, while 1 and 73 do not occur, which the deletions from List 1 rely
    // on.
    int inums[] = {22, 34, 56, 4, 19, 2, 89, 90, 3, 14, 32, 88, 125, 56, 11, 43, 55};
    double dnums[] = {22.1, 34.5, 56.6, 4.3,   19.2, 2.5,  89.4, 90.8, 3.14,
                      14.3, 32.9, 88.1, 125.3, 56.7, 11.5, 43.8, 55.2};
    unorderedLinkedList<int> ilist1u;
    unorderedLinkedList<int> ilist2u;
    unorderedLinkedList<double> dlist3u;
    // Both lengths are kept by hand and must match the arrays above, 17 values each; a larger
    // number would make the loops read past the end.
    int ilen = 17;
    int dlen = 17;
    int iitem = 0;
    double ditem = 0.0;

    // List 1: insert appends; both print orders, deletion from an empty list and of an absent value.
    std::cout << bars << std::endl;
    std::cout << "List 1 - Integers" << std::endl << std::endl;
    // Has to come before the insertions, since this is the case of deleting from a list that holds
    // nothing.
    ilist1u.deleteNode(1);
    std::cout << std::endl;
    std::cout << "Insertions..." << std::endl;
    for (int i = 0; i < ilen; i++) {
        ilist1u.insert(inums[i]);
    }
    std::cout << "List 1 - Unordered: " << std::endl;
    ilist1u.print();
    std::cout << std::endl;
    std::cout << std::endl;
    std::cout << "List 1 Unordered, in reverse order: " << std::endl;
    // The values were appended in array order, so print runs from 22 to 55 and this call from 55
    // back to 22.
    ilist1u.reversePrint();
    std::cout << std::endl;
    ilist1u.deleteNode(73);

    // List 2: insertLast, inner deletions and searches.
    std::cout << bars << std::endl;
    std::cout << "List 2 - Integers:" << std::endl << std::endl;
    for (int i = 0; i < ilen; i++) {
        ilist2u.insertLast(inums[i]);
    }
    std::cout << "List 2 length: " << ilist2u.length() << std::endl;
    std::cout << "List 2 Unordered: " << std::endl;
    ilist2u.print();
    std::cout << std::endl << std::endl;
    // Each of these three values occurs once in inums, so the length goes from 17 to 14.
    ilist2u.deleteNode(3);
    ilist2u.deleteNode(14);
    ilist2u.deleteNode(32);
    std::cout << std::endl;
    std::cout << "List 2 Unordered New Length: " << ilist2u.length() << std::endl;
    std::cout << "List 2 Unordered -> With nodes removed:  0  14  32" << std::endl;
    ilist2u.print();
    std::cout << std::endl << std::endl;
    std::cout << "List 2 Unordered -> Search tests (for 14 and 90): " << std::endl;
    iitem = 14;
    // The parentheses are needed: << binds tighter than ?:, so without them the stream itself
    // would become the condition. 14 was deleted above, so this search misses, while 90 is still
    // there.
    std::cout << "List 2: item " << iitem << (ilist2u.search(iitem) ? " was found." : " was not found.")
              << std::endl;
    iitem = 90;
    std::cout << "List 2: item " << iitem << (ilist2u.search(iitem) ? " was found." : " was not found.")
              << std::endl;
    std::cout << std::endl;

    // List 3: doubles, both print orders, searches.
    std::cout << bars << std::endl;
    std::cout << "List 3 - Doubles:" << std::endl << std::endl;
    for (int i = 0; i < dlen; i++) {
        dlist3u.insertLast(dnums[i]);
    }
    std::cout << "List 3 Unordered: " << std::endl;
    dlist3u.print();
    std::cout << std::endl << std::endl;
    std::cout << "List 3 Unordered (reverse order): " << std::endl;
    dlist3u.reversePrint();
    std::cout << std::endl;
    std::cout << "List 3 Unordered -> Search tests (for 11.5 and 19.2): " << std::endl;
    // The searched value comes from the same literal as the array element, so both are the same
    // double and an exact comparison can find it.
    ditem = 11.5;
    std::cout << "List 3: item " << ditem << (dlist3u.search(ditem) ? " was found." : " was not found.")
              << std::endl;
    ditem = 19.2;
    std::cout << "List 3: item " << ditem << (dlist3u.search(ditem) ? " was found." : " was not found.")
              << std::endl;
    std::cout << std::endl;

    // List 4: a copy of List 3, with deletions at both ends and inside; List 3 stays as it is.
    std::cout << bars << std::endl;
    std::cout << "List 4 - Doubles:" << std::endl << std::endl;
    {
        // The block ends this copy's life before List 5 begins, while List 3 lives on to the end
        // of main.
        unorderedLinkedList<double> dlist4u(dlist3u);
        std::cout << "List 4 Unordered (original list): " << std::endl;
        dlist4u.print();
        std::cout << std::endl << std::endl;
        std::cout << "List 4 Unordered Delete Testing..." << std::endl;
        dlist4u.deleteNode(55.2);
        // The int 34 becomes 34.0, which is not in the list: the nearest element is 34.5, deleted
        // separately below. This is the case of an absent value in a filled list.
        dlist4u.deleteNode(34);
        // With 55.2 gone, 43.8 has become the last element, so the end of the list is removed
        // twice in a row. The same happens at the front, where 22.1 goes first and 34.5 later.
        dlist4u.deleteNode(43.8);
        dlist4u.deleteNode(22.1);
        dlist4u.deleteNode(3.14);
        dlist4u.deleteNode(34.5);
        std::cout << std::endl;
        std::cout << "List 4 Unordered (modified): " << std::endl;
        dlist4u.print();
        std::cout << std::endl << std::endl;
        // Five of the six deletions hit, leaving 12 of 17 elements. The first is now 56.6 and the
        // last 11.5.
        std::cout << "List 4 Unordered - first item: " << dlist4u.front() << std::endl;
        std::cout << "List 4 Unordered - last item: " << dlist4u.back() << std::endl << std::endl;
    }

    // List 5: shorts added in descending order keep that order.
    std::cout << bars << std::endl;
    std::cout << "List 5 - Short's (0-4):" << std::endl << std::endl;
    unorderedLinkedList<short> ilist5u;
    if (ilist5u.isEmptyList()) {
        std::cout << "List is initially empty, adding 4, 3, 2, 1 and 0." << std::endl << std::endl;
    }
    // The counter must be signed: with an unsigned type i >= 0 would always hold and the loop
    // would not end. The elements go in as 4, 3, 2, 1, 0, so front gives 4 and back gives 0.
    for (int i = 4; i >= 0; i--) {
        ilist5u.insertLast(static_cast<short>(i));
    }
    std::cout << "List 5 Unordered: " << std::endl;
    ilist5u.print();
    std::cout << std::endl << std::endl;
    std::cout << "List 5 Unordered - first item: " << ilist5u.front() << std::endl;
    std::cout << "List 5 Unordered - last item: " << ilist5u.back() << std::endl;

    // Lists 6 and 7: two copies of List 5, extended, then emptied in two ways.
    unorderedLinkedList<short> ilist6u(ilist5u);
    // Both copies are taken before either is extended, so they start with the same five elements
    // and List 5 keeps just those.
    unorderedLinkedList<short> ilist7u(ilist5u);
    std::cout << bars << std::endl;
    std::cout << "Lists 6 and 7 - Even Short's (2-20)" << std::endl;
    std::cout << "Copy of list 5 with 5, 6, 7, 8, and 9 added." << std::endl << std::endl;
    // Each list grows from five elements to ten and reads 4 3 2 1 0 5 6 7 8 9.
    for (int i = 5; i <= 9; i++) {
        ilist6u.insertLast(static_cast<short>(i));
        ilist7u.insertLast(static_cast<short>(i));
    }
    std::cout << "List 6 Unordered (length=" << ilist6u.length() << ") : ";
    ilist6u.print();
    std::cout << std::endl;
    std::cout << "List 7 Unordered (length=" << ilist7u.length() << ") : ";
    ilist7u.print();
    std::cout << std::endl << std::endl;
    std::cout << "Destroying List 6 Unordered..." << std::endl;
    // List 7 still holds its ten elements here, so each way of emptying a list starts from a
    // filled one.
    ilist6u.destroyList();
    std::cout << "List 6 Unordered (should be empty): ";
    ilist6u.print();
    std::cout << std::endl << std::endl;
    std::cout << "Initializing List 7 Unordered..." << std::endl;
    ilist7u.initializeList();
    std::cout << "List 7 Unordered (should be empty): " << std::endl;
    ilist7u.print();
    std::cout << std::endl << std::endl;

    // The string list: insert appends; then emptied.
    unorderedLinkedList<std::string> slistu;
    std::string words[] = {"enters", "green", "in", "a", "jumps", "big", "familiar", "dog", "hills"};
    // Must equal the number of words above, since the loop below indexes the array with it.
    int sLen = 9;
    std::cout << bars << std::endl;
    std::cout << "String List:" << std::endl << std::endl;
    if (slistu.isEmptyList()) {
        std::cout << "String List is initially empty, adding words..." << std::endl << std::endl;
    }
    for (int i = 0; i < sLen; i++) {
        slistu.insert(words[i]);
    }
    std::cout << "String List Unordered: " << std::endl;
    slistu.print();
    std::cout << std::endl << std::endl;
    // Both ends are read while the list is still filled; after destroyList there would be no first
    // or last item. In insertion order they are "enters" and "hills".
    std::cout << "String List Unordered - first item: " << slistu.front() << std::endl;
    std::cout << "String List Unordered - last item: " << slistu.back() << std::endl;
    slistu.destroyList();
    // The closing message depends on this check, so a list that still held words would leave it
    // out of the transcript.
    if (slistu.isEmptyList()) {
        std::cout << std::endl;
        std::cout << "String List Unordered is now empty." << std::endl;
    }
    std::cout << std::endl;

    std::cout << bars << std::endl;
    std::cout << std::endl;
    std::cout << "Game Over, thank you for playing." << std::endl << std::endl;
    // Has to follow the last write, because it flushes std::cout and judges only what was written
    // up to then. The argument is the name that starts the error line.
    return output.exitStatus("loosetour");
}
