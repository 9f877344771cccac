// detail/storedObject.h: holds an object that a list keeps beside its chain (its allocator, the
// sorted list's comparison) so that an empty one, the usual case, takes no space.
#ifndef LINKEDLISTS_DETAIL_STOREDOBJECT_H
#define LINKEDLISTS_DETAIL_STOREDOBJECT_H

#include <type_traits>
#include <utility>

namespace linkedlists::detail {

// An empty, non-final T is a base, which the empty-base optimisation folds away; any other T is
// a member. Access goes through stored() either way.
template <class T, bool = std::is_empty_v<T> && !std::is_final_v<T>>
class storedObject : private T {
protected:
    storedObject() = default;
    explicit storedObject(const T& object) : T(object) {}
    explicit storedObject(T&& object) noexcept : T(std::move(object)) {}

    [[nodiscard]] T& stored() noexcept { return *this; }
    [[nodiscard]] const T& stored() const noexcept { return *this; }
};

template <class T>
class storedObject<T, false> {
protected:
    storedObject() = default;
    explicit storedObject(const T& object) : object_(object) {}
    explicit storedObject(T&& object) noexcept : object_(std::move(object)) {}

    [[nodiscard]] T& stored() noexcept { return object_; }
    [[nodiscard]] const T& stored() const noexcept { return object_; }

private:
    T object_;
};

}  // namespace linkedlists::detail

#endif  // LINKEDLISTS_DETAIL_STOREDOBJECT_H
