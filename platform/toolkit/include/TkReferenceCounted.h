#pragma once
// Base of every shared toolkit object: the creator holds the first reference,
// remember adds one, forget drops one and deletes the object at 0.
#include <cstdint>

namespace krvtk {

class ReferenceCounted {
 public:
  ReferenceCounted() = default;
  ReferenceCounted(const ReferenceCounted&) = delete;
  ReferenceCounted& operator=(const ReferenceCounted&) = delete;
  virtual ~ReferenceCounted() = default;

  void remember() { ++count; }
  void forget() {
    if (--count == 0) delete this;
  }
  int32_t getNbReference() const { return count; }

 private:
  int32_t count = 1;
};

// Holds one reference for a scope (or a member's lifetime).
template <class T>
class Shared {
 public:
  Shared() = default;
  explicit Shared(T* object, bool adopt = false) : ptr(object) {
    if (ptr && !adopt) ptr->remember();
  }
  Shared(const Shared& o) : Shared(o.ptr) {}
  Shared& operator=(const Shared& o) {
    reset(o.ptr);
    return *this;
  }
  ~Shared() { reset(nullptr); }
  void reset(T* object) {
    if (object) object->remember();
    if (ptr) ptr->forget();
    ptr = object;
  }
  T* get() const { return ptr; }
  T* operator->() const { return ptr; }
  explicit operator bool() const { return ptr != nullptr; }

 private:
  T* ptr = nullptr;
};

}  // namespace krvtk
