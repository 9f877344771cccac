// sortedtour: a guided tour of orderedLinkedList. It runs one fixed script over built-in data
// and writes a labelled transcript of every result to standard output. It exits with status 0,
// or 1 when standard output could not be written.
#include <iostream>
#include <string>

#include <linkedlists/orderedLinkedList.h>

#include "outputCheck.h"

// Walks through a series of sections that fill sorted lists, query or change them and print what
// comes out. The input arrays are deliberately out of order in most sections, so the sorting can
// be seen by comparing them with the transcript. Later sections reuse earlier lists: List 4 is
// copied from List 3, and Lists 6 and 7 from List 5, so the order of the sections matters. All
// output passes through the buffer that `output` places around std::cout, and its verdict on the
// writing becomes the exit status; the list contents are printed but not checked.
int main() {
    // Must exist before the first write to catch a failure there. Being the first local it is
    // destroyed last, after the lists, and then restores the buffer std::cout had before.
    outputCheck output;

    std::string bars;
    for (int i = 0; i < 70; i++) {
        bars += '-';
    }

    std::cout << std::endl;
    std::cout << "Quillon - Assignment #9" << std::endl;
    std::cout << "Ordered Linked Lists" << std::endl << std::endl;

    // Sorted, these run from 2 to 125. The repeated 56 brings two equal values into the lists, and
    // neither 1 nor 73 is present.
    int inums[] = {22, 34, 56, 4, 19, 2, 89, 90, 3, 14, 32, 88, 125, 56, 11, 43, 55};
    // All 17 values differ, though 56.6 and 56.7 are close neighbours once sorted.
    double dnums[] = {22.1, 34.5, 56.6, 4.3,   19.2, 2.5,  89.4, 90.8, 3.14,
                      14.3, 32.9, 88.1, 125.3, 56.7, 11.5, 43.8, 55.2};
    orderedLinkedList<int> ilist1o;
    orderedLinkedList<int> ilist2o;
    orderedLinkedList<double> dlist3o;
    // The two lengths are written out by hand; changing an array means changing its length too, or
    // the loops skip values or read past the end.
    int ilen = 17;
    int dlen = 17;
    int iitem = 0;
    double ditem = 0.0;

    // List 1: insert, both print orders, deletion from an empty list and of an absent value.
    std::cout << bars << std::endl;
    std::cout << "List 1 - Integers" << std::endl << std::endl;
    // Placed ahead of the insertions so that the list is still empty when the deletion is tried.
    ilist1o.deleteNode(1);
    std::cout << std::endl;
    std::cout << "Insertions..." << std::endl;
    for (int i = 0; i < ilen; i++) {
        ilist1o.insert(inums[i]);
    }
    std::cout << "List 1 Ordered: " << std::endl;
    ilist1o.print();
    std::cout << std::endl;
    std::cout << std::endl;
    std::cout << "List 1 Ordered, in reverse order: " << std::endl;
    // The same elements from the other end: print starts at 2, this call at 125.
    ilist1o.reversePrint();
    std::cout << std::endl;
    // 73 would belong between 56 and 88, so the value is missing from the middle of the sorted
    // range rather than beyond either end.
    ilist1o.deleteNode(73);

    // List 2: insertLast sorts too; deletions and searches.
    std::cout << bars << std::endl;
    std::cout << "List 2 - Integers:" << std::endl << std::endl;
    for (int i = 0; i < ilen; i++) {
        ilist2o.insertLast(inums[i]);
    }
    std::cout << "List 2 length: " << ilist2o.length() << std::endl;
    std::cout << "List 2 Ordered: " << std::endl;
    ilist2o.print();
    std::cout << std::endl << std::endl;
    // The values sit at different depths: in sorted order 3 comes second, 14 fifth and 32 eighth.
    // Each occurs once in the input.
    ilist2o.deleteNode(3);
    ilist2o.deleteNode(14);
    ilist2o.deleteNode(32);
    std::cout << std::endl;
    std::cout << "List 2 Ordered New Length: " << ilist2o.length() << std::endl;
    std::cout << "List 2 Ordered -> With nodes removed:  0  14  32" << std::endl;
    ilist2o.print();
    std::cout << std::endl << std::endl;
    std::cout << "List 2 Unordered -> Search tests (for 14 and 90): " << std::endl;
    iitem = 14;
    // Without the parentheses << would bind before ?: and the stream would be tested instead of
    // the search result. 14 has just been deleted and is not found; 90 is.
    std::cout << "List 2: item " << iitem << (ilist2o.search(iitem) ? " was found." : " was not found.")
              << std::endl;
    iitem = 90;
    std::cout << "List 2: item " << iitem << (ilist2o.search(iitem) ? " was found." : " was not found.")
              << std::endl;
    std::cout << std::endl;

    // List 3: doubles, both print orders, searches.
    std::cout << bars << std::endl;
    std::cout << "List 3 - Doubles:" << std::endl << std::endl;
    for (int i = 0; i < dlen; i++) {
        dlist3o.insertLast(dnums[i]);
    }
    std::cout << "List 3 Ordered: " << std::endl;
    dlist3o.print();
    std::cout << std::endl << std::endl;
    std::cout << "List 3 Ordered (reverse order): " << std::endl;
    dlist3o.reversePrint();
    std::cout << std::endl;
    std::cout << "List 3 Ordered -> Search tests (for 11.5 and 19.2): " << std::endl;
    // 11.5 and 19.2 are written exactly as in dnums, so each yields the identical double and
    // equality is enough to find it.
    ditem = 11.5;
    std::cout << "List 3: item " << ditem << (dlist3o.search(ditem) ? " was found." : " was not found.")
              << std::endl;
    ditem = 19.2;
    std::cout << "List 3: item " << ditem << (dlist3o.search(ditem) ? " was found." : " was not found.")
              << std::endl;
    std::cout << std::endl;

    // List 4: a copy of List 3, with deletions at both ends and inside; List 3 stays as it is.
    std::cout << bars << std::endl;
    std::cout << "List 4 - Doubles:" << std::endl << std::endl;
    {
        // Deleting from this copy leaves List 3 whole. The block destroys the copy before the next
        // section starts.
        orderedLinkedList<double> dlist4o(dlist3o);
        std::cout << std::endl;
        std::cout << "List 4 Ordered (original list): " << std::endl;
        dlist4o.print();
        std::cout << std::endl << std::endl;
        std::cout << "List 4 Ordered Delete Testing..." << std::endl;
        dlist4o.deleteNode(55.2);
        // Converted to 34.0, this falls between 32.9 and 34.5 and matches neither, so nothing is
        // there to delete; 34.5 itself goes a few lines down.
        dlist4o.deleteNode(34);
        dlist4o.deleteNode(43.8);
        dlist4o.deleteNode(22.1);
        dlist4o.deleteNode(3.14);
        dlist4o.deleteNode(34.5);
        std::cout << std::endl;
        std::cout << "List 4 Ordered (modified): " << std::endl;
        dlist4o.print();
        std::cout << std::endl << std::endl;
        // The five values removed all lie inside the sorted range, so the ends are those of List
        // 3: 2.5 first and 125.3 last. Twelve elements remain.
        std::cout << "List 4 Ordered - first item: " << dlist4o.front() << std::endl;
        std::cout << "List 4 Ordered - last item: " << dlist4o.back() << std::endl << std::endl;
    }

    // List 5: shorts added in descending order come out ascending.
    std::cout << bars << std::endl;
    std::cout << "List 5 - Short's (0-4):" << std::endl << std::endl;
    orderedLinkedList<short> ilist5o;
    if (ilist5o.isEmptyList()) {
        std::cout << "List is initially empty, adding 4, 3, 2, 1 and 0." << std::endl << std::endl;
    }
    // Counting down makes each new value smaller than those already stored, so each one belongs at
    // the front although the call is insertLast. The list ends up as 0 1 2 3 4, with front 0 and
    // back 4. The counter has to be signed for i >= 0 to become false.
    for (int i = 4; i >= 0; i--) {
        ilist5o.insertLast(static_cast<short>(i));
    }
    std::cout << "List 5 Ordered: " << std::endl;
    ilist5o.print();
    std::cout << std::endl << std::endl;
    std::cout << "List 5 Ordered - first item: " << ilist5o.front() << std::endl;
    std::cout << "List 5 Ordered - last item: " << ilist5o.back() << std::endl;

    // Lists 6 and 7: two copies of List 5, extended, then emptied in two ways.
    orderedLinkedList<short> ilist6o(ilist5o);
    // A second copy of the same five elements, so that each way of emptying a list below has a
    // filled one of its own.
    orderedLinkedList<short> ilist7o(ilist5o);
    std::cout << bars << std::endl;
    std::cout << "Lists 6 and 7 - Even Short's (2-20)" << std::endl;
    std::cout << "Copy of list 5 with 5, 6, 7, 8, and 9 added." << std::endl << std::endl;
    // These values are larger than the 0 to 4 already present, so they extend each list at its
    // end, giving 0 to 9 and a length of 10.
    for (int i = 5; i <= 9; i++) {
        ilist6o.insertLast(static_cast<short>(i));
        ilist7o.insertLast(static_cast<short>(i));
    }
    std::cout << "List 6 Ordered (length=" << ilist6o.length() << ") : ";
    ilist6o.print();
    std::cout << std::endl;
    std::cout << "List 7 Ordered (length=" << ilist7o.length() << ") : ";
    ilist7o.print();
    std::cout << std::endl << std::endl;
    std::cout << "Destroying List 6 Ordered..." << std::endl;
    // Only List 6 is emptied here; List 7 keeps its ten elements until initializeList is called on
    // it.
    ilist6o.destroyList();
    std::cout << "List 6 Ordered (should be empty): ";
    ilist6o.print();
    std::cout << std::endl << std::endl;
    std::cout << "Initializing List 7 Ordered..." << std::endl;
    ilist7o.initializeList();
    std::cout << "List 7 Ordered (should be empty): " << std::endl;
    ilist7o.print();
    std::cout << std::endl << std::endl;

    // List 8: four small lists, A to D.
    int inumsa[] = {2, 4, 6, 8, 10, 12, 14};
    // Together with inumsa this covers 1 to 15 without overlap, odd values here and even ones
    // there. Both arrays are already ascending, so each insertion belongs at the end of its list.
    int inumsb[] = {1, 3, 5, 7, 9, 11, 13, 15};
    orderedLinkedList<int> ilista;
    orderedLinkedList<int> ilistb;
    orderedLinkedList<int> ilistc;
    orderedLinkedList<int> ilistd;
    // Again these must match the arrays: seven even values and eight odd ones.
    int ilena = 7;
    int ilenb = 8;
    std::cout << bars << std::endl;
    std::cout << "List 8 Ordered - Integers:" << std::endl << std::endl;
    for (int i = 0; i < ilena; i++) {
        ilista.insert(inumsa[i]);
    }
    for (int i = 0; i < ilenb; i++) {
        ilistb.insert(inumsb[i]);
    }
    // C and D hold one element each, one below and one above the values in A and B. The four lists
    // stay separate and are printed one by one.
    ilistc.insert(0);
    ilistd.insert(50);
    std::cout << "List A Ordered: " << std::endl;
    ilista.print();
    std::cout << std::endl;
    std::cout << "List B Ordered: " << std::endl;
    ilistb.print();
    std::cout << std::endl;
    std::cout << "List C Ordered: " << std::endl;
    ilistc.print();
    std::cout << std::endl;
    std::cout << "List D Ordered: " << std::endl;
    ilistd.print();
    std::cout << std::endl;

    // The string list: byte order, then emptied.
    orderedLinkedList<std::string> slisto;
    // All words are lower case, so byte order is also alphabetical; a capital letter would sort
    // ahead of them in ASCII.
    std::string words[] = {"enters", "green", "in", "a", "jumps", "big", "familiar", "dog", "hills"};
    int sLen = 9;
    std::cout << bars << std::endl;
    std::cout << "String List:" << std::endl << std::endl;
    if (slisto.isEmptyList()) {
        std::cout << "String List is initially empty, adding words..." << std::endl << std::endl;
    }
    for (int i = 0; i < sLen; i++) {
        slisto.insert(words[i]);
    }
    std::cout << "String List Ordered: " << std::endl;
    slisto.print();
    std::cout << std::endl << std::endl;
    // Read before the list is emptied, while it has both ends. Sorted, the words start with "a"
    // and finish with "jumps".
    std::cout << "String List Ordered - first item: " << slisto.front() << std::endl;
    std::cout << "String List Ordered - last item: " << slisto.back() << std::endl;
    slisto.destroyList();
    // Guards only the message, so the transcript claims an empty list just when the list reports
    // itself empty.
    if (slisto.isEmptyList()) {
        std::cout << std::endl;
        std::cout << "String List Ordered is now empty." << std::endl;
    }
    std::cout << std::endl;

    std::cout << bars << std::endl;
    std::cout << std::endl;
    std::cout << "Game Over, thank you for playing." << std::endl << std::endl;
    // Kept as the last statement so that the flush inside covers the whole transcript, while
    // `output` is still in place to note a failure.
    return output.exitStatus("sortedtour");
}
