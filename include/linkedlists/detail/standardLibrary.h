// detail/standardLibrary.h: the declarations the lists take from the standard library's
// <memory>, <iterator>, <functional> and <locale>. Those headers bring much more than the lists
// use (smart pointers and the parallel algorithms' glue, stream iterators, std::function and the hash
// tables, every locale facet), which would cost each program that includes a list the time to
// compile them. libstdc++ keeps what is used in headers of its own, which are taken where they
// exist; with any other library, the standard headers are.
#ifndef LINKEDLISTS_DETAIL_STANDARDLIBRARY_H
#define LINKEDLISTS_DETAIL_STANDARDLIBRARY_H

#include <cstddef>  // first, so that the library's own macros are known below

#if defined(__GLIBCXX__) && defined(_GLIBCXX_RELEASE) && _GLIBCXX_RELEASE >= 9 && \
    __has_include(<bits/stl_function.h>) && __has_include(<bits/alloc_traits.h>) &&  \
    __has_include(<bits/locale_facets.h>)
#include <bits/alloc_traits.h>             // std::allocator_traits
#include <bits/allocator.h>                // std::allocator
#include <bits/locale_classes.h>           // std::locale, std::use_facet
#include <bits/locale_facets.h>            // std::num_put, std::numpunct, std::ctype
#include <bits/move.h>                     // std::addressof
#include <bits/stl_function.h>             // std::less, std::equal_to
#include <bits/stl_iterator.h>             // std::move_iterator
#include <bits/stl_iterator_base_types.h>  // std::forward_iterator_tag, std::iterator_traits
#else
#include <functional>
#include <iterator>
#include <locale>
#include <memory>
#endif

#endif  // LINKEDLISTS_DETAIL_STANDARDLIBRARY_H
