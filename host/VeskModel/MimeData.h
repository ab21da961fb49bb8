#pragma once

#include <QtGlobal>

// One node of the host's device tree as it travels in a drag: the payload of the mime type
// GroupTreeModel::kMimeType. The payload is a QDataStream (version Qt_5_0, big-endian) of
// records, one per dragged node, each the node id (qint64) followed by the node type (qint32:
// 1 group, 2 device, 3 channel, 4 e-map); there is no count or header. A reader takes records
// until the data ends; GroupTreeModel::ParserMimeData reads the first.
struct tagMimeData
{
    qint64 llId = 0;     // the node's id (data role 1057)
    int iNodeType = 0;   // the node's type (data role 1058)
};
typedef tagMimeData MimeData_t;
