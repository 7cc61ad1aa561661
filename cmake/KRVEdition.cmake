# One framework, compiled once per edition.
#
#   krv_add_edition(NAME <id> DIR <product folder> [EXTRA_DIRS <shared product folders>...])
#
# compiles every framework source under KRVLIB/ together with the product
# folder's sources, with the product folder first on the include path so that
# its KRVEditionConfig.h supplies N, H, P, the identifiers and the deliverable's
# name. The folder's images/ holds the edition's image recipes, drawn at build
# time into the edition's image table. It makes
#   krv_<id>          a static library (used by tests and tools)
#   krv_<id>_plugin   the deliverable: "<name>.aaxplugin/Contents/x86_64-linux/<name>.so"
# and adds <id> to the list of editions (krv_editions) that the tests and the
# bench iterate over; the global property KRV_EDITION_DELIVERABLE_<id> holds
# the deliverable's name. A third edition is one more product folder and one more call.

set(KRV_SOURCE_ROOT ${CMAKE_CURRENT_LIST_DIR}/..)

# krv_editions(<var>): every edition added so far, in the order of the calls.
function(krv_editions var)
  get_property(editions GLOBAL PROPERTY KRV_EDITIONS)
  set(${var} ${editions} PARENT_SCOPE)
endfunction()

# The deliverable's name as the edition's configuration header gives it.
function(krv_edition_deliverable_name config var)
  file(STRINGS ${config} line REGEX "^#define KRV_EDITION_DELIVERABLE_NAME ")
  string(REGEX REPLACE "^#define KRV_EDITION_DELIVERABLE_NAME +\"([^\"]+)\".*$" "\\1" name "${line}")
  if(NOT name OR name STREQUAL line)
    message(FATAL_ERROR "${config} names no KRV_EDITION_DELIVERABLE_NAME")
  endif()
  set(${var} "${name}" PARENT_SCOPE)
endfunction()

function(krv_add_edition)
  cmake_parse_arguments(E "" "NAME;DIR" "EXTRA_DIRS" ${ARGN})
  if(NOT E_NAME OR NOT E_DIR)
    message(FATAL_ERROR "krv_add_edition needs NAME and DIR")
  endif()
  get_filename_component(root ${KRV_SOURCE_ROOT} ABSOLUTE)
  krv_edition_deliverable_name(${E_DIR}/KRVEditionConfig.h deliverable)

  file(GLOB_RECURSE fw_sources CONFIGURE_DEPENDS ${root}/KRVLIB/*.cpp)
  # The image recipes are compiled into the generator, not into the plug-in.
  file(GLOB_RECURSE product_sources CONFIGURE_DEPENDS ${E_DIR}/*.cpp)
  file(GLOB_RECURSE recipe_sources CONFIGURE_DEPENDS ${E_DIR}/images/*)
  if(recipe_sources)
    list(REMOVE_ITEM product_sources ${recipe_sources})
  endif()
  # Product code another edition shares (the filter, shared controls).
  foreach(extra ${E_EXTRA_DIRS})
    file(GLOB_RECURSE extra_sources CONFIGURE_DEPENDS ${extra}/*.cpp)
    list(APPEND product_sources ${extra_sources})
  endforeach()

  set(obj krv_${E_NAME}_obj)
  set(usage krv_${E_NAME}_usage)
  add_library(${usage} INTERFACE)
  add_library(${obj} OBJECT ${fw_sources} ${product_sources})
  target_link_libraries(${obj} PUBLIC ${usage})
  set_target_properties(${obj} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)

  set(fw_includes ${E_DIR} ${root}/KRVLIB ${root}/platform)
  file(GLOB_RECURSE fw_headers LIST_DIRECTORIES false ${root}/KRVLIB/*.h)
  foreach(h ${fw_headers})
    get_filename_component(d ${h} DIRECTORY)
    list(APPEND fw_includes ${d})
  endforeach()
  file(GLOB_RECURSE product_headers LIST_DIRECTORIES false ${E_DIR}/*.h)
  if(recipe_sources)
    list(REMOVE_ITEM product_headers ${recipe_sources})
  endif()
  foreach(h ${product_headers})
    get_filename_component(d ${h} DIRECTORY)
    list(APPEND fw_includes ${d})
  endforeach()
  foreach(extra ${E_EXTRA_DIRS})
    list(APPEND fw_includes ${extra})
  endforeach()
  list(REMOVE_DUPLICATES fw_includes)
  target_include_directories(${usage} INTERFACE ${fw_includes})
  target_compile_definitions(${usage} INTERFACE KRV_EDITION_ID="${E_NAME}")
  target_link_libraries(${usage} INTERFACE krv_platform_aax krv_os krv_toolkit)

  krv_generate_edition_images(EDITION ${E_NAME} PRODUCT_DIR ${E_DIR} DELIVERABLE "${deliverable}"
                              OUT_SOURCE image_source)
  target_sources(${obj} PRIVATE ${image_source})

  add_library(krv_${E_NAME} STATIC $<TARGET_OBJECTS:${obj}>)
  target_link_libraries(krv_${E_NAME} PUBLIC ${usage})

  set(plugin krv_${E_NAME}_plugin)
  add_library(${plugin} MODULE $<TARGET_OBJECTS:${obj}>)
  target_link_libraries(${plugin} PRIVATE ${usage})
  set(bundle_dir "${KRV_PLUGIN_DIR}/${deliverable}.aaxplugin/Contents/x86_64-linux")
  set_target_properties(${plugin} PROPERTIES
    PREFIX "" OUTPUT_NAME "${deliverable}"
    LIBRARY_OUTPUT_DIRECTORY "${bundle_dir}")
  # Only the entry points leave the library; the platform layers stay inside.
  target_link_options(${plugin} PRIVATE -Wl,--no-undefined -Wl,--exclude-libs,ALL)

  set_property(GLOBAL APPEND PROPERTY KRV_EDITIONS ${E_NAME})
  set_property(GLOBAL PROPERTY KRV_EDITION_DELIVERABLE_${E_NAME} "${deliverable}")
endfunction()
