# Icons of the freely licensed Breeze theme (breeze-icon-theme, installed by scripts/install-deps),
# copied at build time from the installed theme into a resource file of the console, so the
# console draws the same pictures on every desktop. The theme's copyright notice travels with
# them (in the resources and beside the program).
set(QV_ICON_THEME_DIR /usr/share/icons/breeze CACHE PATH "Folder of the installed Breeze icon theme")
set(QV_ICON_THEME_COPYRIGHT /usr/share/doc/breeze-icon-theme/copyright CACHE FILEPATH "Copyright notice of the icon theme")
set(qv_theme_icons
  actions/22/application-exit.svg
  categories/32/applications-utilities.svg
  status/22/audio-volume-high.svg
  status/22/audio-volume-low.svg
  status/22/audio-volume-medium.svg
  status/22/audio-volume-muted.svg
  mimetypes/22/audio-x-generic.svg
  actions/22/call-start.svg
  actions/22/clock.svg
  actions/22/configure.svg
  status/22/data-error.svg
  actions/22/dialog-cancel.svg
  status/22/dialog-error.svg
  status/22/dialog-information.svg
  actions/22/dialog-ok-apply.svg
  status/22/dialog-password.svg
  status/22/dialog-warning.svg
  actions/22/document-export.svg
  actions/22/document-import.svg
  actions/22/document-print.svg
  actions/22/document-open.svg
  actions/22/document-revert.svg
  actions/22/draw-polygon.svg
  actions/22/document-save.svg
  actions/22/document-properties.svg
  actions/22/edit-clear-all.svg
  actions/22/edit-copy.svg
  actions/22/edit-delete.svg
  actions/22/edit-find.svg
  actions/22/edit-group.svg
  actions/22/edit-paste.svg
  actions/22/edit-reset.svg
  actions/22/edit-select-all.svg
  actions/22/go-jump.svg
  actions/22/help-contents.svg
  actions/22/im-user-away.svg
  actions/22/im-user-offline.svg
  actions/22/im-user-online.svg
  actions/22/insert-image.svg
  actions/22/link.svg
  actions/22/list-add.svg
  actions/22/list-remove.svg
  actions/22/mail-message.svg
  actions/22/map-flat.svg
  actions/22/media-playback-start.svg
  places/22/network-server.svg
  devices/22/network-wired.svg
  actions/22/notifications-disabled.svg
  actions/22/object-locked.svg
  actions/22/office-chart-area.svg
  preferences/32/preferences-system-network.svg
  status/22/user-away.svg
  actions/22/user-identity.svg
  status/22/user-offline.svg
  status/22/user-online.svg
  actions/22/view-calendar-list.svg
  actions/22/view-filter.svg
  actions/22/view-grid.svg
  actions/22/view-history.svg
  actions/22/view-list-details.svg
  actions/22/view-refresh.svg
  actions/22/view-sort-ascending.svg
  actions/22/view-sort-descending.svg
)
set(qv_theme_dir ${CMAKE_CURRENT_BINARY_DIR}/theme_icons)
set(qv_theme_files)
foreach(icon IN LISTS qv_theme_icons)
  if(NOT EXISTS ${QV_ICON_THEME_DIR}/${icon})
    message(FATAL_ERROR "Icon ${QV_ICON_THEME_DIR}/${icon} not found: run scripts/install-deps (breeze-icon-theme)")
  endif()
  get_filename_component(name ${icon} NAME)
  add_custom_command(OUTPUT ${qv_theme_dir}/${name}
    COMMAND ${CMAKE_COMMAND} -E copy ${QV_ICON_THEME_DIR}/${icon} ${qv_theme_dir}/${name}
    DEPENDS ${QV_ICON_THEME_DIR}/${icon} VERBATIM)
  list(APPEND qv_theme_files ${qv_theme_dir}/${name})
endforeach()
if(NOT EXISTS ${QV_ICON_THEME_COPYRIGHT})
  message(FATAL_ERROR "${QV_ICON_THEME_COPYRIGHT} not found: run scripts/install-deps (breeze-icon-theme)")
endif()
add_custom_command(OUTPUT ${qv_theme_dir}/COPYRIGHT
  COMMAND ${CMAKE_COMMAND} -E copy ${QV_ICON_THEME_COPYRIGHT} ${qv_theme_dir}/COPYRIGHT
  COMMAND ${CMAKE_COMMAND} -E copy ${QV_ICON_THEME_COPYRIGHT} ${QV_RUNTIME_DIR}/licenses/breeze-icon-theme.copyright
  DEPENDS ${QV_ICON_THEME_COPYRIGHT} VERBATIM)
list(APPEND qv_theme_files ${qv_theme_dir}/COPYRIGHT)
qt_add_resources(qv_app theme_icons PREFIX /ThemeIcons BASE ${qv_theme_dir} FILES ${qv_theme_files})
