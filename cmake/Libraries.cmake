# Every library comes from Debian 12; scripts/packages.txt names the packages.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(yaml-cpp REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_library(TINYGLTF_LIBRARY tinygltf REQUIRED)

pkg_check_modules(EngineLibraries REQUIRED IMPORTED_TARGET bullet freetype2 glesv2 openal sqlite3 stb vorbisfile)
pkg_check_modules(Curl REQUIRED libcurl)  # Not linked: see CurlLibrary.h.
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2)

find_path(FONT_FOLDER Comfortaa-Bold.ttf PATHS /usr/share/fonts PATH_SUFFIXES truetype/comfortaa REQUIRED)
