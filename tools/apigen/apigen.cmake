# quorva_generate_api(<target> INPUT <description.yaml> [NAMESPACE <ns>])
#
# Runs tools/apigen over the description at build time and builds what it writes (the clients and
# payload models, in the build tree under generated/) as one static library. The list of files is
# taken at configure time, and CMake configures again whenever the description changes.
set(QUORVA_APIGEN_DIR ${CMAKE_CURRENT_LIST_DIR})
# Debian's interpreter, which has python3-yaml; another python3 earlier on PATH may lack it.
set(QUORVA_APIGEN_PYTHON /usr/bin/python3 CACHE FILEPATH "interpreter of the API code generator")

function(quorva_generate_api target)
  cmake_parse_arguments(ARG "" "INPUT;NAMESPACE" "" ${ARGN})
  set(out ${CMAKE_BINARY_DIR}/generated)
  file(GLOB generator_sources ${QUORVA_APIGEN_DIR}/*.py)
  set(args --input ${ARG_INPUT} --out ${out})
  if(ARG_NAMESPACE)
    list(APPEND args --namespace ${ARG_NAMESPACE})
  endif()

  execute_process(COMMAND ${QUORVA_APIGEN_PYTHON} ${QUORVA_APIGEN_DIR}/apigen.py ${args} --list
                  OUTPUT_VARIABLE listing ERROR_VARIABLE problems RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "tools/apigen cannot read ${ARG_INPUT}:\n${problems}")
  endif()
  string(REPLACE "\n" ";" files "${listing}")
  list(FILTER files INCLUDE REGEX ".")
  set(sources ${files})
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ARG_INPUT} ${generator_sources})

  # The stamp is the command's output; the files are byproducts, so that files the generator left
  # untouched do not make their dependents rebuild.
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    BYPRODUCTS ${files}
    COMMAND ${QUORVA_APIGEN_PYTHON} ${QUORVA_APIGEN_DIR}/apigen.py ${args} --stamp ${stamp}
    DEPENDS ${ARG_INPUT} ${generator_sources}
    COMMENT "Generating the API code of ${ARG_INPUT}"
    VERBATIM)
  add_custom_target(${target}_sources DEPENDS ${stamp})

  add_library(${target} STATIC ${sources})
  add_dependencies(${target} ${target}_sources)
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src ${out})
  target_link_libraries(${target} PUBLIC platform_openapi platform_payload platform_values platform_http)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 24)
  target_precompile_headers(${target} PRIVATE
    <cstdint> <expected> <map> <memory> <optional> <string> <vector>
    "${CMAKE_SOURCE_DIR}/src/platform/payload/model.h"
    "${CMAKE_SOURCE_DIR}/src/platform/openapi/params.h"
    "${CMAKE_SOURCE_DIR}/src/platform/openapi/contract.h")
  quorva_warnings(${target})
  set_property(GLOBAL APPEND PROPERTY QUORVA_LIBS ${target})
endfunction()
