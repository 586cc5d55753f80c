# velmaro_command_line_program(TARGET): a program started from the command
# line and by the tests, linked as its platform needs for that.
function(velmaro_command_line_program target)
  target_link_options(${target} PRIVATE ${VELMARO_COMMAND_LINE_LINK_OPTIONS})
endfunction()
