#include "platform/payload/any.h"

namespace platform::payload {

const Any* Any::Find(std::string_view key) const {
  const Object* o = AsObject();
  if (!o) return nullptr;
  auto it = o->find(key);
  return it == o->end() ? nullptr : &it->second;
}

}  // namespace platform::payload
