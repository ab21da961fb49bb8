# The widget kit (KvGUI) and the UI common module (UICommonMdl).
set(HOST_DIR ${PROJECT_SOURCE_DIR}/host)
target_sources(simhost PRIVATE
    ${HOST_DIR}/KvGUI/KvCheckBox.h
    ${HOST_DIR}/KvGUI/KvComboBox.h
    ${HOST_DIR}/KvGUI/KvLineEdit.h
    ${HOST_DIR}/KvGUI/KvMenu.h
    ${HOST_DIR}/KvGUI/KvPushButton.h
    ${HOST_DIR}/KvGUI/KvTimeEdit.h
    ${HOST_DIR}/UICommonMdl/KvImpPushButton.h
    ${CMAKE_CURRENT_LIST_DIR}/KvCheckBox.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KvComboBox.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KvLineEdit.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KvMenu.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KvPushButton.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KvTimeEdit.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SkinSettings.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SkinSettings.h
    ${CMAKE_CURRENT_LIST_DIR}/../UICommonMdl/CommonFun.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../UICommonMdl/KvImpPushButton.cpp
)
