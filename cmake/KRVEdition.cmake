# The framework in layers, and one edition per product folder.
#
#   krv_add_layer(<name> FOLDER <folder> [USES <layers or libraries>...] [PER_EDITION <sources>...])
#
# makes the layer krv_layer_<name>: the include folder <folder> and what the
# layers and platform libraries it USES give (a layer never sees one above it).
# Every source in <folder> is compiled once, into krv_layer_<name>_obj, and sees
# only that; a source listed under PER_EDITION reads an edition value
# (KRVEditionConfig.h, directly or through a header such as
# KRVParameterModel.h) and is compiled by krv_add_edition once per edition,
# with the same view and the edition's KRVEditionConfig.h.
#
#   krv_add_edition(NAME <id> DIR <product folder> [ENGINE_DIRS <folders>...] [EDITOR_DIRS <folders>...])
#
# compiles an edition from a product folder: its top-level sources and those
# of ENGINE_DIRS are the product engine (parameter table, controller, factory
# bank, engine), which sees the framework core and presets only; the sources
# of its editor/ folder and of EDITOR_DIRS are the product editor, which sees
# the product engine and the controls with the graphical engine below them. The
# folder's KRVEditionConfig.h supplies N, H, P, the identifiers and the
# deliverable's name; its images/ holds the recipes of its images, drawn at
# build time into the edition's image table. It makes
#   krv_<id>          a static library (used by tests and tools)
#   krv_<id>_plugin   the deliverable: "<name>.aaxplugin/Contents/x86_64-linux/<name>.so"
# and adds <id> to the list of editions (krv_editions) that the tests and the
# bench iterate over; the global properties KRV_EDITION_DELIVERABLE_<id>,
# KRV_EDITION_DIR_<id>, KRV_EDITION_ENGINE_DIRS_<id> and
# KRV_EDITION_EDITOR_DIRS_<id> hold the deliverable's name, the product folder
# and the folders of its engine and its editor. A third edition is one more
# product folder and one more call.

# What the product engine and the product editor use below them: the engine
# the framework core and presets (no GUI, toolkit or SDK), the editor the
# product engine and the controls, drawn through the graphical engine.
set(KRV_PRODUCT_ENGINE_USES krv_layer_presets)
set(KRV_PRODUCT_EDITOR_USES krv_layer_gui_controls krv_os)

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

# Compiled into a plug-in: only the entry points leave it.
function(krv_hide_symbols target)
  set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
endfunction()

# The .cpp files of each folder (not of its subfolders).
function(krv_folder_sources var)
  set(all)
  foreach(folder ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(APPEND all ${sources})
  endforeach()
  set(${var} ${all} PARENT_SCOPE)
endfunction()

function(krv_add_layer name)
  cmake_parse_arguments(L "" "FOLDER" "USES;PER_EDITION" ${ARGN})
  get_filename_component(folder ${L_FOLDER} ABSOLUTE)
  set(layer krv_layer_${name})
  add_library(${layer} INTERFACE)
  target_include_directories(${layer} INTERFACE ${folder})
  target_link_libraries(${layer} INTERFACE ${L_USES})

  krv_folder_sources(sources ${folder})
  set(per_edition)
  foreach(source ${L_PER_EDITION})
    if(NOT EXISTS ${folder}/${source})
      message(FATAL_ERROR "layer ${name}: no ${source} in ${folder}")
    endif()
    list(APPEND per_edition ${folder}/${source})
  endforeach()
  if(per_edition)
    list(REMOVE_ITEM sources ${per_edition})
  endif()
  if(sources)
    add_library(${layer}_obj OBJECT ${sources})
    target_link_libraries(${layer}_obj PRIVATE ${layer})
    krv_hide_symbols(${layer}_obj)
    set_property(GLOBAL APPEND PROPERTY KRV_LAYER_OBJECTS ${layer}_obj)
  endif()
  set_property(GLOBAL APPEND PROPERTY KRV_LAYERS ${name})
  set_property(GLOBAL PROPERTY KRV_LAYER_FOLDER_${name} ${folder})
  set_property(GLOBAL PROPERTY KRV_LAYER_USES_${name} ${L_USES})
  set_property(GLOBAL PROPERTY KRV_LAYER_PER_EDITION_${name} ${per_edition})
endfunction()

function(krv_add_edition)
  cmake_parse_arguments(E "" "NAME;DIR" "ENGINE_DIRS;EDITOR_DIRS" ${ARGN})
  if(NOT E_NAME OR NOT E_DIR)
    message(FATAL_ERROR "krv_add_edition needs NAME and DIR")
  endif()
  get_filename_component(dir ${E_DIR} ABSOLUTE)
  krv_edition_deliverable_name(${dir}/KRVEditionConfig.h deliverable)
  set(engine_dirs ${dir})
  foreach(folder ${E_ENGINE_DIRS})
    get_filename_component(folder ${folder} ABSOLUTE)
    list(APPEND engine_dirs ${folder})
  endforeach()
  set(editor_dirs ${dir}/editor)
  foreach(folder ${E_EDITOR_DIRS})
    get_filename_component(folder ${folder} ABSOLUTE)
    list(APPEND editor_dirs ${folder})
  endforeach()
  # A subfolder of the product that is neither engine nor editor would not be built.
  file(GLOB_RECURSE all_product_sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  foreach(source ${all_product_sources})
    get_filename_component(folder ${source} DIRECTORY)
    if(NOT folder IN_LIST engine_dirs AND NOT folder IN_LIST editor_dirs AND NOT folder STREQUAL "${dir}/images")
      message(FATAL_ERROR "${source} is in no layer: add its folder to ENGINE_DIRS or EDITOR_DIRS of ${E_NAME}")
    endif()
  endforeach()

  # The edition's values, and nothing else of the product, for the framework's per-edition sources.
  set(config krv_${E_NAME}_config)
  set(config_dir ${CMAKE_BINARY_DIR}/editions/${E_NAME})
  file(CONFIGURE OUTPUT ${config_dir}/KRVEditionConfig.h
       CONTENT "// The configuration of the edition ${E_NAME}.\n#include \"${dir}/KRVEditionConfig.h\"\n")
  add_library(${config} INTERFACE)
  target_include_directories(${config} INTERFACE ${config_dir})
  target_compile_definitions(${config} INTERFACE KRV_EDITION_ID="${E_NAME}")

  set(engine_view krv_${E_NAME}_engine_view)
  add_library(${engine_view} INTERFACE)
  target_include_directories(${engine_view} INTERFACE ${engine_dirs})
  target_link_libraries(${engine_view} INTERFACE ${KRV_PRODUCT_ENGINE_USES} ${config})
  set(editor_view krv_${E_NAME}_editor_view)
  add_library(${editor_view} INTERFACE)
  target_include_directories(${editor_view} INTERFACE ${editor_dirs})
  target_link_libraries(${editor_view} INTERFACE ${engine_view} ${KRV_PRODUCT_EDITOR_USES})

  set(objects)
  get_property(shared_objects GLOBAL PROPERTY KRV_LAYER_OBJECTS)
  foreach(shared ${shared_objects})
    list(APPEND objects $<TARGET_OBJECTS:${shared}>)
  endforeach()
  get_property(layers GLOBAL PROPERTY KRV_LAYERS)
  foreach(layer ${layers})
    get_property(sources GLOBAL PROPERTY KRV_LAYER_PER_EDITION_${layer})
    if(NOT sources)
      continue()
    endif()
    set(target krv_${E_NAME}_${layer})
    add_library(${target} OBJECT ${sources})
    target_link_libraries(${target} PRIVATE krv_layer_${layer} ${config})
    krv_hide_symbols(${target})
    list(APPEND objects $<TARGET_OBJECTS:${target}>)
  endforeach()
  # The binding builds the edition's engine and controller in the host's
  # private data (KRV_EDITION_ENGINE_HEADER, ..._CONTROLLER_HEADER).
  if(TARGET krv_${E_NAME}_binding)
    target_link_libraries(krv_${E_NAME}_binding PRIVATE ${engine_view})
  endif()

  krv_folder_sources(engine_sources ${engine_dirs})
  krv_folder_sources(editor_sources ${editor_dirs})
  add_library(krv_${E_NAME}_engine OBJECT ${engine_sources})
  target_link_libraries(krv_${E_NAME}_engine PRIVATE ${engine_view})
  add_library(krv_${E_NAME}_editor OBJECT ${editor_sources})
  target_link_libraries(krv_${E_NAME}_editor PRIVATE ${editor_view})
  krv_hide_symbols(krv_${E_NAME}_engine)
  krv_hide_symbols(krv_${E_NAME}_editor)
  list(APPEND objects $<TARGET_OBJECTS:krv_${E_NAME}_engine> $<TARGET_OBJECTS:krv_${E_NAME}_editor>)

  # The image table is edition data for the toolkit wrappers' KRVImageTable.h.
  krv_generate_edition_images(EDITION ${E_NAME} PRODUCT_DIR ${dir} DELIVERABLE "${deliverable}"
                              OUT_SOURCE image_source)
  add_library(krv_${E_NAME}_image_table OBJECT ${image_source})
  target_link_libraries(krv_${E_NAME}_image_table PRIVATE krv_layer_gui_toolkit)
  krv_hide_symbols(krv_${E_NAME}_image_table)
  add_dependencies(krv_${E_NAME}_image_table krv_images_${E_NAME})
  list(APPEND objects $<TARGET_OBJECTS:krv_${E_NAME}_image_table>)

  # What a test or tool that links the edition sees: all of it.
  set(usage krv_${E_NAME}_usage)
  add_library(${usage} INTERFACE)
  target_include_directories(${usage} INTERFACE ${engine_dirs} ${editor_dirs})
  target_link_libraries(${usage} INTERFACE krv_layer_binding ${config})

  add_library(krv_${E_NAME} STATIC ${objects})
  target_link_libraries(krv_${E_NAME} PUBLIC ${usage})

  set(plugin krv_${E_NAME}_plugin)
  add_library(${plugin} MODULE ${objects})
  target_link_libraries(${plugin} PRIVATE ${usage})
  set(bundle_dir "${KRV_PLUGIN_DIR}/${deliverable}.aaxplugin/Contents/x86_64-linux")
  set_target_properties(${plugin} PROPERTIES
    PREFIX "" OUTPUT_NAME "${deliverable}"
    LIBRARY_OUTPUT_DIRECTORY "${bundle_dir}")
  # Only the entry points leave the library; the platform layers stay inside.
  target_link_options(${plugin} PRIVATE -Wl,--no-undefined -Wl,--exclude-libs,ALL)

  set_property(GLOBAL APPEND PROPERTY KRV_EDITIONS ${E_NAME})
  set_property(GLOBAL PROPERTY KRV_EDITION_DELIVERABLE_${E_NAME} "${deliverable}")
  set_property(GLOBAL PROPERTY KRV_EDITION_DIR_${E_NAME} "${dir}")
  set_property(GLOBAL PROPERTY KRV_EDITION_ENGINE_DIRS_${E_NAME} "${engine_dirs}")
  set_property(GLOBAL PROPERTY KRV_EDITION_EDITOR_DIRS_${E_NAME} "${editor_dirs}")
endfunction()
