find_package(PkgConfig REQUIRED)
pkg_check_modules(engine_libraries REQUIRED IMPORTED_TARGET
  sdl2 SDL2_mixer libpng libturbojpeg pangocairo pangoft2 fribidi fontconfig sqlite3 libzip theoradec ogg)
# Only to keep the sound library's own complaints out of the log.
pkg_check_modules(alsa IMPORTED_TARGET alsa)
pkg_check_modules(pack_libraries REQUIRED IMPORTED_TARGET librsvg-2.0 yaml-cpp)
find_package(box2d REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)

set(font_folders PATHS /usr/share/fonts/truetype PATH_SUFFIXES andika noto)
find_file(LATIN_FONT Andika-Regular.ttf ${font_folders} REQUIRED)
find_file(LATIN_BOLD_FONT Andika-Bold.ttf ${font_folders} REQUIRED)
find_file(ARABIC_FONT NotoNaskhArabic-Regular.ttf ${font_folders} REQUIRED)
find_file(ARABIC_BOLD_FONT NotoNaskhArabic-Bold.ttf ${font_folders} REQUIRED)
find_file(SOUND_FONT TimGM6mb.sf2 PATHS /usr/share/sounds/sf2 REQUIRED)
