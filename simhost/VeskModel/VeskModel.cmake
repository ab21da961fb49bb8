# The device tree models (VeskModel) and the device tree control (VeskComponent). Their public
# classes are declared in host/; the headers are listed so that moc runs on them.
set(HOST_DIR ${PROJECT_SOURCE_DIR}/host)
set(VESK_COMPONENT_DIR ${CMAKE_CURRENT_LIST_DIR}/../VeskComponent)
target_sources(simhost PRIVATE
    ${HOST_DIR}/VeskModel/ACSGroupTreeModel.h
    ${HOST_DIR}/VeskModel/ACSTreeModelExpand.h
    ${HOST_DIR}/VeskModel/GroupTreeModel.h
    ${HOST_DIR}/VeskModel/MimeData.h
    ${HOST_DIR}/VeskComponent/GroupTreeCtrl.h
    ${CMAKE_CURRENT_LIST_DIR}/ACSGroupTreeModel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ACSTreeModelExpand.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DeviceUpdateRelay.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DeviceUpdateRelay.h
    ${CMAKE_CURRENT_LIST_DIR}/GroupTreeItem.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GroupTreeItem.h
    ${CMAKE_CURRENT_LIST_DIR}/GroupTreeModel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ItemSubtree.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ItemSubtree.h
    ${CMAKE_CURRENT_LIST_DIR}/TreeNodeIcons.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TreeNodeIcons.h
    ${VESK_COMPONENT_DIR}/GroupTreeCtrl.cpp
    ${VESK_COMPONENT_DIR}/GroupTreeFilterModel.cpp
    ${VESK_COMPONENT_DIR}/GroupTreeFilterModel.h
    ${VESK_COMPONENT_DIR}/GroupTreeView.cpp
    ${VESK_COMPONENT_DIR}/GroupTreeView.h
)
