#pragma once
// Giving memory back to the system while a large text is read once, front to back.

namespace platform::payload {

// Gives back the whole memory pages that lie within [begin, end): their content is lost, and reads
// of them see zeros. The caller owns the memory and never reads that range again.
void ReleasePages(const char* begin, const char* end);

}  // namespace platform::payload
