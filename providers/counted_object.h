// The reference count of the objects the providers hand out: the last
// Release deletes the object. No other interface is offered.
#pragma once
#include <cstdint>

#include "address_book_interfaces.h"

template <typename Interface>
class Counted : public Interface {
 public:
  virtual ~Counted() = default;
  mapi::Result QueryInterface(const void*, void**) override { return mapi::CallFailed; }
  std::uint32_t AddRef() override { return ++references_; }
  std::uint32_t Release() override {
    if (--references_ > 0) return references_;
    delete this;
    return 0;
  }

 private:
  std::uint32_t references_ = 1;
};
