#pragma once

namespace qh {

inline constexpr const char* kAppId = "com.quillhaven";

}  // namespace qh
