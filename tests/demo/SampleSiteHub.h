#pragma once

// The host's side as the demo host sets it up for the plug-in over the demo's sample site: the
// site installed in the stand-in's runtime, and the manager hub with the host's shared device
// tree and the expansion state its trees share.

#include "simhost/PluginAPI/ManagerHub.h"
#include "simhost/Runtime/HostRuntime.h"
#include "simhost/Site/SiteLoader.h"
#include "VeskModel/ACSTreeModelExpand.h"
#include "VeskModel/GroupTreeModel.h"

#include <QString>

#include <memory>

class SampleSiteHub
{
public:
    // Installs the site file; false with the loader's reason when it is refused.
    bool Install(const QString& siteFile, QString* error)
    {
        SimHost::SiteModel site;
        if (!SimHost::SiteLoader::load(siteFile, site, *error))
            return false;
        SimHost::HostRuntime& runtime = SimHost::HostRuntime::Instance();
        runtime.InstallSite(site);
        m_groupTree = std::make_unique<VeskModel::GroupTreeModel>(
            runtime.DeviceManager(), VeskModel::GroupTreeModel::ModeAccessControl, nullptr, true);
        m_groupTree->SetAlarmManager(runtime.AlarmManager());
        m_groupTree->SetExpandInterface(&m_treeExpand);
        m_hub.SetGroupTreeModel(m_groupTree.get());
        m_hub.SetTreeModelExpand(&m_treeExpand);
        return true;
    }

    SimHost::ManagerHub* Hub() { return &m_hub; }

private:
    SimHost::ManagerHub m_hub;
    VeskModel::ACSTreeModelExpand m_treeExpand;
    std::unique_ptr<VeskModel::GroupTreeModel> m_groupTree;
};
