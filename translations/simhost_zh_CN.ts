<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AlarmSchemeCommon</name>
    <message>
        <source>Event %1</source>
        <translation>事件%1</translation>
    </message>
    <message>
        <source>Motion Detection</source>
        <translation>动态检测</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>报警输入</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>视频丢失</translation>
    </message>
    <message>
        <source>Video Tampering</source>
        <translation>视频遮挡</translation>
    </message>
    <message>
        <source>Scene Change</source>
        <translation>场景变更</translation>
    </message>
    <message>
        <source>Defocus Detection</source>
        <translation>虚焦检测</translation>
    </message>
    <message>
        <source>Audio Exception</source>
        <translation>音频异常</translation>
    </message>
    <message>
        <source>Tripwire</source>
        <translation>绊线入侵</translation>
    </message>
    <message>
        <source>Intrusion</source>
        <translation>区域入侵</translation>
    </message>
    <message>
        <source>Loitering</source>
        <translation>徘徊检测</translation>
    </message>
    <message>
        <source>Abandoned Object</source>
        <translation>物品遗留</translation>
    </message>
    <message>
        <source>Missing Object</source>
        <translation>物品搬移</translation>
    </message>
    <message>
        <source>Fast Moving</source>
        <translation>快速移动</translation>
    </message>
    <message>
        <source>Illegal Parking</source>
        <translation>违章停车</translation>
    </message>
    <message>
        <source>Crowd Gathering</source>
        <translation>人群聚集</translation>
    </message>
    <message>
        <source>Face Detection</source>
        <translation>人脸检测</translation>
    </message>
    <message>
        <source>People Count Exceeded</source>
        <translation>人数超限</translation>
    </message>
    <message>
        <source>Fire Detection</source>
        <translation>火点检测</translation>
    </message>
    <message>
        <source>Temperature Alarm</source>
        <translation>温度报警</translation>
    </message>
    <message>
        <source>Temperature Difference Alarm</source>
        <translation>温差报警</translation>
    </message>
    <message>
        <source>Smoke Detection</source>
        <translation>烟雾检测</translation>
    </message>
    <message>
        <source>Disk Full</source>
        <translation>硬盘满</translation>
    </message>
    <message>
        <source>Disk Error</source>
        <translation>硬盘错误</translation>
    </message>
    <message>
        <source>No Disk</source>
        <translation>无硬盘</translation>
    </message>
    <message>
        <source>Network Disconnected</source>
        <translation>网络断开</translation>
    </message>
    <message>
        <source>IP Conflict</source>
        <translation>IP冲突</translation>
    </message>
    <message>
        <source>MAC Conflict</source>
        <translation>MAC冲突</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>非法访问</translation>
    </message>
    <message>
        <source>Fan Failure</source>
        <translation>风扇故障</translation>
    </message>
    <message>
        <source>Zone Alarm</source>
        <translation>防区报警</translation>
    </message>
    <message>
        <source>Arming</source>
        <translation>布防</translation>
    </message>
    <message>
        <source>Disarming</source>
        <translation>撤防</translation>
    </message>
    <message>
        <source>Alarm Host Tamper</source>
        <translation>报警主机防拆</translation>
    </message>
    <message>
        <source>Alarm Host Low Battery</source>
        <translation>报警主机电池欠压</translation>
    </message>
    <message>
        <source>Mains Power Loss</source>
        <translation>市电断电</translation>
    </message>
    <message>
        <source>Zone Bypass</source>
        <translation>防区旁路</translation>
    </message>
    <message>
        <source>Defence Area Alarm</source>
        <translation>子系统报警</translation>
    </message>
    <message>
        <source>Defence Area Armed</source>
        <translation>子系统布防</translation>
    </message>
    <message>
        <source>Defence Area Disarmed</source>
        <translation>子系统撤防</translation>
    </message>
    <message>
        <source>Defence Area Bypassed</source>
        <translation>子系统旁路</translation>
    </message>
    <message>
        <source>Door Forced Open</source>
        <translation>门被强行打开</translation>
    </message>
    <message>
        <source>Door Held Open Too Long</source>
        <translation>门长时间未关</translation>
    </message>
    <message>
        <source>Duress Alarm</source>
        <translation>胁迫报警</translation>
    </message>
    <message>
        <source>Anti-Passback Violation</source>
        <translation>反潜回报警</translation>
    </message>
    <message>
        <source>Access Controller Offline</source>
        <translation>门禁控制器离线</translation>
    </message>
    <message>
        <source>Card Reader Tamper</source>
        <translation>读卡器防拆</translation>
    </message>
    <message>
        <source>Access Controller Tamper</source>
        <translation>门禁控制器防拆</translation>
    </message>
    <message>
        <source>Unauthorised Card</source>
        <translation>未授权卡</translation>
    </message>
    <message>
        <source>Wrong Password</source>
        <translation>密码错误</translation>
    </message>
    <message>
        <source>Expired Card</source>
        <translation>过期卡</translation>
    </message>
    <message>
        <source>Access Outside Schedule</source>
        <translation>非授权时段开门</translation>
    </message>
    <message>
        <source>Blocklisted Card</source>
        <translation>黑名单卡</translation>
    </message>
    <message>
        <source>Door Closed</source>
        <translation>门已关闭</translation>
    </message>
    <message>
        <source>Door Locked</source>
        <translation>门已上锁</translation>
    </message>
    <message>
        <source>Patrol Check-in</source>
        <translation>巡更打卡</translation>
    </message>
    <message>
        <source>Door Open</source>
        <translation>门已打开</translation>
    </message>
    <message>
        <source>Door Opened by Card</source>
        <translation>刷卡开门</translation>
    </message>
    <message>
        <source>Door Opened by Password</source>
        <translation>密码开门</translation>
    </message>
    <message>
        <source>Door Opened by Fingerprint</source>
        <translation>指纹开门</translation>
    </message>
    <message>
        <source>Door Opened by Face</source>
        <translation>人脸开门</translation>
    </message>
    <message>
        <source>Door Opened Remotely</source>
        <translation>远程开门</translation>
    </message>
    <message>
        <source>Door Opened by Exit Button</source>
        <translation>出门按钮开门</translation>
    </message>
    <message>
        <source>Door Station Call</source>
        <translation>门口机呼叫</translation>
    </message>
    <message>
        <source>Door Station Tamper</source>
        <translation>门口机防拆</translation>
    </message>
    <message>
        <source>Door Station Unlock</source>
        <translation>门口机开锁</translation>
    </message>
    <message>
        <source>Indoor Monitor SOS</source>
        <translation>室内机紧急求助</translation>
    </message>
    <message>
        <source>Doorbell</source>
        <translation>门铃</translation>
    </message>
    <message>
        <source>Villa Station Call</source>
        <translation>别墅机呼叫</translation>
    </message>
    <message>
        <source>Villa Station Tamper</source>
        <translation>别墅机防拆</translation>
    </message>
    <message>
        <source>Villa Station Unlock</source>
        <translation>别墅机开锁</translation>
    </message>
    <message>
        <source>Smart Lock Tamper</source>
        <translation>智能锁防撬</translation>
    </message>
    <message>
        <source>Smart Lock Forced Open</source>
        <translation>智能锁强行开门</translation>
    </message>
    <message>
        <source>Smart Lock Wrong Code</source>
        <translation>智能锁密码错误</translation>
    </message>
    <message>
        <source>Smart Lock Duress</source>
        <translation>智能锁胁迫开门</translation>
    </message>
    <message>
        <source>Smart Lock Low Battery</source>
        <translation>智能锁电量低</translation>
    </message>
    <message>
        <source>Smart Lock Offline</source>
        <translation>智能锁离线</translation>
    </message>
    <message>
        <source>Smart Lock Not Closed</source>
        <translation>智能锁未关</translation>
    </message>
    <message>
        <source>Smart Lock Invalid Fingerprint</source>
        <translation>智能锁指纹无效</translation>
    </message>
    <message>
        <source>Smart Lock Unlocked</source>
        <translation>智能锁已开锁</translation>
    </message>
    <message>
        <source>Smart Lock Locked</source>
        <translation>智能锁已上锁</translation>
    </message>
</context>
<context>
    <name>KvGUI::KvCustomDialog</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>KvGUI::KvDialog</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>KvGUI::KvNotifyToast</name>
    <message>
        <source>Picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>通知</translation>
    </message>
</context>
<context>
    <name>QSpinBoxWithTip</name>
    <message>
        <source>The value must be between %1 and %2.</source>
        <translation>数值须在%1到%2之间。</translation>
    </message>
</context>
<context>
    <name>QSplitControl</name>
    <message>
        <source>1 Window</source>
        <translation>1画面</translation>
    </message>
    <message>
        <source>%1 Windows</source>
        <translation>%1画面</translation>
    </message>
    <message>
        <source>More Layouts</source>
        <translation>更多布局</translation>
    </message>
</context>
<context>
    <name>VeskComponent::GroupTreeCtrl</name>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
</context>
</TS>
