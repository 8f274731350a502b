# Parsing the standard library and GLM would be two thirds of the work on nearly every source file.

# ccache caches what uses a precompiled header only if that header's times are left out of the matter. So that clones
# can share a cache, it is also given no path behind -Xclang, and a checksum that stands for the header's bytes.
set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -include-pch <PCH_FILE>)
list(APPEND CMAKE_CXX_COMPILE_OPTIONS_CREATE_PCH -Xclang -fno-pch-timestamp)
if(CMAKE_CXX_COMPILER_LAUNCHER STREQUAL "ccache")
    list(PREPEND CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_PCH_EXTSUM=1 CCACHE_SLOPPINESS=pch_defines,time_macros)
endif()

# Precompiles the common headers for `target`, and any that follow. Its files still include what they use.
function(precompile_headers target)
    set(headers <algorithm> <array> <cmath> <coroutine> <functional> <map> <memory> <optional> <span> <stdexcept>
                <string> <string_view> <unordered_map> <vector> <fmt/format.h> <glm/common.hpp> <glm/geometric.hpp>
                <glm/gtc/quaternion.hpp> ${ARGN})
    target_precompile_headers(${target} PRIVATE ${headers})
    file(GENERATE OUTPUT CMakeFiles/${target}.dir/cmake_pch.hxx.pch.sum
         CONTENT "${headers} ${fmt_VERSION} ${glm_VERSION}")
endfunction()
