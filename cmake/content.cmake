# The content database is made from its readable sources, and again whenever one of them changes.
pkg_check_modules(SQLite REQUIRED IMPORTED_TARGET sqlite3)

add_library(content_sources STATIC tools/content/sources.cpp tools/content/database_writer.cpp)
target_include_directories(content_sources PUBLIC tools PRIVATE src)
target_link_libraries(content_sources PRIVATE fmt::fmt nlohmann_json::nlohmann_json PkgConfig::SQLite)
latchkey_program(latchkey-content tools/content/main.cpp content_sources)

file(GLOB_RECURSE content_files CONFIGURE_DEPENDS content/rooms/*.json content/hints/*.json content/localize/*.json)
file(GLOB spot_files CONFIGURE_DEPENDS assets/*/spots.json)
set(database ${PROJECT_BINARY_DIR}/content.db)
# The list changes when a source is removed, which no remaining file's date would show.
file(CONFIGURE OUTPUT content.list CONTENT "${content_files};${spot_files}")

add_custom_command(OUTPUT ${database} VERBATIM
    COMMAND latchkey-content content assets ${database}
    DEPENDS latchkey-content ${content_files} ${spot_files} content/answers.json ${PROJECT_BINARY_DIR}/content.list
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Gathering the content database")
add_custom_target(content_database DEPENDS ${database})
add_dependencies(core content_database)
