# Imported targets for the parts of wxWidgets 3.2 we link: wx::base (no display) and wx::gui.
find_program(WX_CONFIG NAMES wx-config REQUIRED)

function(gvorna_wx_target name libs)
  execute_process(COMMAND ${WX_CONFIG} --cxxflags ${libs}
                  OUTPUT_VARIABLE cxxflags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${WX_CONFIG} --libs ${libs}
                  OUTPUT_VARIABLE linkflags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(cxxflags UNIX_COMMAND "${cxxflags}")
  separate_arguments(linkflags UNIX_COMMAND "${linkflags}")
  set(includes "")
  set(options "")
  foreach(flag IN LISTS cxxflags)
    if(flag MATCHES "^-I(.*)")
      list(APPEND includes ${CMAKE_MATCH_1})
    elseif(flag STREQUAL "-DwxUSE_GUI=0")
      # Not passed on: it would reach the window code through the model, whose headers use wxBase
      # only, and switch the GUI classes off there.
    else()
      list(APPEND options ${flag})
    endif()
  endforeach()
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  # System includes: warnings inside wx headers are not ours to fix.
  target_include_directories(${name} SYSTEM INTERFACE ${includes})
  target_compile_options(${name} INTERFACE ${options})
  target_link_libraries(${name} INTERFACE ${linkflags})
endfunction()

gvorna_wx_target(wx::base base)
gvorna_wx_target(wx::gui "core,base,html")
