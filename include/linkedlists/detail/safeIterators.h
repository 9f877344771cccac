// detail/safeIterators.h: debug mode's safe iterators. Each list keeps a registry of its live
// iterators, an intrusive doubly linked list through the iterators themselves; the list tells it
// when nodes are released (the iterators at them are then gone) and when nodes pass to another
// list (their iterators go along to that list's registry). A gone iterator is reported when it is
// dereferenced, incremented or handed to a list as a position.
//
// One mutex guards every registry, so that threads reading one list at once, each making and
// dropping iterators of it, stay free of data races. The other modes compile none of this.
#ifndef LINKEDLISTS_DETAIL_SAFEITERATORS_H
#define LINKEDLISTS_DETAIL_SAFEITERATORS_H

#include <linkedlists/hardening.h>

#if LINKEDLISTS_HARDENING >= LINKEDLISTS_HARDENING_DEBUG

#include <cstdint>
#include <mutex>
#include <new>

// A step of the safe iterators' bookkeeping or checks: debug mode only, nothing in the others.
#define LINKEDLISTS_SAFE_ITERATORS(...) __VA_ARGS__

namespace linkedlists::detail {

// What an iterator whose element has gone reports.
inline constexpr const char* elementGoneMessage =
    "the element is gone (erased, or its list cleared, assigned or destroyed)";
inline constexpr const char* positionGoneMessage = "the position's element is gone";

// Never destroyed, so that lists and iterators with static storage can still use it at exit.
inline std::mutex& registryMutex() noexcept {
    alignas(std::mutex) static unsigned char storage[sizeof(std::mutex)];
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): the registries' one lock
    static auto* const mutex = ::new (static_cast<void*>(storage)) std::mutex();
    return *mutex;
}

class iteratorRegistry;

// An iterator's entry in the registry of its list. The iterator holds it beside its position word
// and says where that word is when it registers, so that the registry can read where each of its
// iterators stands. Copying an iterator registers the copy anew; the entry itself is not copied.
class trackedIterator {
public:
    trackedIterator() noexcept = default;
    trackedIterator(const trackedIterator&) = delete;
    trackedIterator& operator=(const trackedIterator&) = delete;
    trackedIterator(trackedIterator&&) = delete;
    trackedIterator& operator=(trackedIterator&&) = delete;
    // The iterator leaves its registry itself (untrack()), while its position word still exists.
    ~trackedIterator() = default;

    // Registers with `registry`, leaving the registry it was in, and is no longer gone.
    inline void track(iteratorRegistry& registry, const std::uintptr_t* position) noexcept;
    // Becomes as `other` is: in the same registry, or gone, or in none.
    inline void trackLike(const trackedIterator& other, const std::uintptr_t* position) noexcept;
    // Leaves its registry, if any.
    inline void untrack() noexcept;

    [[nodiscard]] bool gone() const noexcept { return gone_; }
    // The list of the registry it is in; null when it is in none.
    [[nodiscard]] inline const void* list() const noexcept;

private:
    friend class iteratorRegistry;

    iteratorRegistry* registry_ = nullptr;
    trackedIterator* prev_ = nullptr;
    trackedIterator* next_ = nullptr;
    const std::uintptr_t* position_ = nullptr;
    bool gone_ = false;
};

// The live iterators of one list. The list passes a test of a position word to say which of
// them an operation concerns.
class iteratorRegistry {
public:
    explicit iteratorRegistry(const void* list) noexcept : list_(list) {}
    iteratorRegistry(const iteratorRegistry&) = delete;
    iteratorRegistry& operator=(const iteratorRegistry&) = delete;
    iteratorRegistry(iteratorRegistry&&) = delete;
    iteratorRegistry& operator=(iteratorRegistry&&) = delete;
    // The list is being destroyed: every iterator of it is gone, its end and before-begin too.
    ~iteratorRegistry() {
        markGone([](std::uintptr_t) { return true; });
    }

    [[nodiscard]] const void* list() const noexcept { return list_; }

    // Each iterator whose position passes `concerned` is gone and leaves the registry.
    template <class Concerned>
    void markGone(Concerned concerned) noexcept {
        const std::lock_guard<std::mutex> lock(registryMutex());
        forEach(concerned, [this](trackedIterator& it) {
            unlink(it);
            it.gone_ = true;
        });
    }

    // Each iterator whose position passes `concerned` moves to `to`.
    template <class Concerned>
    void moveTo(iteratorRegistry& to, Concerned concerned) noexcept {
        const std::lock_guard<std::mutex> lock(registryMutex());
        moveLocked(to, concerned);
    }

    // The iterators of each registry whose positions pass `concerned` change places.
    template <class Concerned>
    void exchange(iteratorRegistry& other, Concerned concerned) noexcept {
        const std::lock_guard<std::mutex> lock(registryMutex());
        // This registry's wait on a chain of their own, through their next_, while the other's come in.
        trackedIterator* aside = nullptr;
        forEach(concerned, [this, &aside](trackedIterator& it) {
            unlink(it);
            it.next_ = aside;
            aside = &it;
        });
        other.moveLocked(*this, concerned);
        while (aside != nullptr) {
            trackedIterator* const next = aside->next_;
            other.link(*aside);
            aside = next;
        }
    }

private:
    friend class trackedIterator;

    // The rest with the mutex held. Calls act(it) for each iterator whose position passes
    // `concerned`; act may take it out of the registry.
    template <class Concerned, class Act>
    void forEach(Concerned& concerned, Act act) noexcept {
        for (trackedIterator* it = head_; it != nullptr;) {
            trackedIterator* const next = it->next_;
            if (concerned(*it->position_)) {
                act(*it);
            }
            it = next;
        }
    }
    template <class Concerned>
    void moveLocked(iteratorRegistry& to, Concerned& concerned) noexcept {
        forEach(concerned, [this, &to](trackedIterator& it) {
            unlink(it);
            to.link(it);
        });
    }

    void link(trackedIterator& it) noexcept {
        it.registry_ = this;
        it.prev_ = nullptr;
        it.next_ = head_;
        if (head_ != nullptr) {
            head_->prev_ = &it;
        }
        head_ = &it;
    }
    void unlink(trackedIterator& it) noexcept {
        (it.prev_ != nullptr ? it.prev_->next_ : head_) = it.next_;
        if (it.next_ != nullptr) {
            it.next_->prev_ = it.prev_;
        }
        it.registry_ = nullptr;
        it.prev_ = nullptr;
        it.next_ = nullptr;
    }

    const void* list_;
    trackedIterator* head_ = nullptr;
};

void trackedIterator::track(iteratorRegistry& registry, const std::uintptr_t* position) noexcept {
    const std::lock_guard<std::mutex> lock(registryMutex());
    if (registry_ != nullptr) {
        registry_->unlink(*this);
    }
    position_ = position;
    gone_ = false;
    registry.link(*this);
}

void trackedIterator::trackLike(const trackedIterator& other, const std::uintptr_t* position) noexcept {
    const std::lock_guard<std::mutex> lock(registryMutex());
    if (registry_ != nullptr) {
        registry_->unlink(*this);
    }
    position_ = position;
    gone_ = other.gone_;
    if (other.registry_ != nullptr) {
        other.registry_->link(*this);
    }
}

void trackedIterator::untrack() noexcept {
    const std::lock_guard<std::mutex> lock(registryMutex());
    if (registry_ != nullptr) {
        registry_->unlink(*this);
    }
}

const void* trackedIterator::list() const noexcept {
    return registry_ != nullptr ? registry_->list() : nullptr;
}

}  // namespace linkedlists::detail

#else

#define LINKEDLISTS_SAFE_ITERATORS(...) static_cast<void>(0)

#endif

#endif  // LINKEDLISTS_DETAIL_SAFEITERATORS_H
