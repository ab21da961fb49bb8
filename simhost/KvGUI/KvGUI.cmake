# The widget kit (KvGUI) and the UI common module (UICommonMdl). Headers of host/ with Q_OBJECT
# are listed so that moc runs on them.
set(HOST_DIR ${PROJECT_SOURCE_DIR}/host)
target_sources(simhost PRIVATE
    ${HOST_DIR}/KvGUI/KvBaseView.h
    ${HOST_DIR}/KvGUI/KvCheckBox.h
    ${HOST_DIR}/KvGUI/KvComboBox.h
    ${HOST_DIR}/KvGUI/KvCustomDialog.h
    ${HOST_DIR}/KvGUI/KvDialog.h
    ${HOST_DIR}/KvGUI/KvLineEdit.h
    ${HOST_DIR}/KvGUI/KvMenu.h
    ${HOST_DIR}/KvGUI/KvMessageNotify.h
    ${HOST_DIR}/KvGUI/KvPushButton.h
    ${HOST_DIR}/KvGUI/KvSwitchButton.h
    ${HOST_DIR}/KvGUI/KvTableView.h
    ${HOST_DIR}/KvGUI/KvTimeEdit.h
    ${HOST_DIR}/UICommonMdl/KvImpPushButton.h
    ${CMAKE_CURRENT_LIST_DIR}/KitStyle.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KitStyle.h
    ${CMAKE_CURRENT_LIST_DIR}/KvBaseView.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KvCheckBox.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KvComboBox.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KvCustomDialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KvDialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KvDialogFrame.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KvDialogFrame.h
    ${CMAKE_CURRENT_LIST_DIR}/KvLineEdit.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KvMenu.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KvMessageBox.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KvMessageNotify.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KvNotification.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KvNotifyToast.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KvNotifyToast.h
    ${CMAKE_CURRENT_LIST_DIR}/KvPushButton.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KvSwitchButton.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KvTableView.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KvTimeEdit.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SkinSettings.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SkinSettings.h
    ${CMAKE_CURRENT_LIST_DIR}/../UICommonMdl/CommonFun.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../UICommonMdl/KvImpPushButton.cpp
)
