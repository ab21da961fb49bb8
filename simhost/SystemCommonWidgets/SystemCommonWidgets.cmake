# The host's system-common widgets: video split window, split tool bar, spin box with tip, image
# button, styled table view, no-focus delegate and the recoverable sub-window base; plus the
# split layout arithmetic that the split widgets share.
set(SYSTEM_COMMON_WIDGETS_HOST_DIR ${PROJECT_SOURCE_DIR}/host/SystemCommonWidgets)
target_sources(simhost PRIVATE
    ${SYSTEM_COMMON_WIDGETS_HOST_DIR}/PixmapButtonEx.h
    ${SYSTEM_COMMON_WIDGETS_HOST_DIR}/QNoFocusItemDelegate.h
    ${SYSTEM_COMMON_WIDGETS_HOST_DIR}/QRecoverSubWndBase.h
    ${SYSTEM_COMMON_WIDGETS_HOST_DIR}/QSpinBoxWithTip.h
    ${SYSTEM_COMMON_WIDGETS_HOST_DIR}/QSplitControl.h
    ${SYSTEM_COMMON_WIDGETS_HOST_DIR}/QStyleTableView.h
    ${SYSTEM_COMMON_WIDGETS_HOST_DIR}/QVideoWindow.h
    ${CMAKE_CURRENT_LIST_DIR}/PixmapButtonEx.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QNoFocusItemDelegate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QRecoverSubWndBase.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QSpinBoxWithTip.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QSplitControl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QSplitControlPrivate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QSplitControlPrivate.h
    ${CMAKE_CURRENT_LIST_DIR}/QStyleTableView.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QVideoWindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QVideoWindowPrivate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QVideoWindowPrivate.h
    ${CMAKE_CURRENT_LIST_DIR}/SplitLayouts.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SplitLayouts.h
)
