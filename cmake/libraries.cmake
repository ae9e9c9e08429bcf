find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)

# Everything that touches the system. Only the platform layer links these.
pkg_check_modules(SystemLibraries REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image SDL2_mixer libwebp pangocairo fontconfig
    libavformat libavcodec libavutil libswscale libswresample sqlite3 libcurl)
