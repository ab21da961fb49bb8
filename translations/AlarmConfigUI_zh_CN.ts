<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AlarmConfigUI::CAlarmConfigWidget</name>
    <message>
        <source>alarm cfg details</source>
        <translation>事件配置详情</translation>
    </message>
</context>
<context>
    <name>AlarmConfigUI::QAlarmSchemeEditor</name>
    <message>
        <source>Choose a device or channel on the left.</source>
        <translation>请在左侧选择设备或通道。</translation>
    </message>
    <message>
        <source>Opening picture enable will increase traffic consumption.</source>
        <translation>开启图片将增加流量消耗。</translation>
    </message>
    <message>
        <source>IVS Alarm</source>
        <translation>智能报警</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The alarm switch is not enabled. Do you want to enable it right now?</source>
        <translation>报警开关未开启，是否立即开启？</translation>
    </message>
    <message>
        <source>The alarm schemes are saved.</source>
        <translation>报警预案已保存。</translation>
    </message>
    <message>
        <source>The alarm schemes could not be saved (error %1). Your changes are kept; save again once the problem is solved.</source>
        <translation>报警预案保存失败（错误 %1）。您的修改已保留，问题解决后请再次保存。</translation>
    </message>
    <message>
        <source>Save the video repeat of the current device.</source>
        <translation>当前设备的录像重复保存。</translation>
    </message>
    <message numerus="yes">
        <source>%n scheme(s) changed since the last save.</source>
        <translation>
            <numerusform>自上次保存以来有 %n 个预案已修改。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n alarm scheme(s) changed on &quot;Event Config&quot; are not saved yet. Save them now?</source>
        <translation>
            <numerusform>“事件配置”中有 %n 个报警预案已修改但尚未保存。现在保存吗？</numerusform>
        </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Keep for Later</source>
        <translation>稍后保存</translation>
    </message>
    <message numerus="yes">
        <source>The source&apos;s schemes of some of these events are still defaults: the copy deletes %n scheme(s) on %1. Copy anyway?</source>
        <translation>
            <numerusform>源的部分事件预案仍为默认设置：复制将删除%1上的 %n 个预案。仍要复制吗？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n target(s)</source>
        <translation>
            <numerusform>%n 个目标</numerusform>
        </translation>
    </message>
    <message>
        <source>An alarm host&apos;s events are set on its defence areas under External Alarm.</source>
        <translation>报警主机的事件在“外部报警”下的防区中设置。</translation>
    </message>
    <message>
        <source>%1 &gt; %2</source>
        <translation>%1 &gt; %2</translation>
    </message>
</context>
<context>
    <name>AlarmConfigUI::QAlarmSchemeMergeDialog</name>
    <message>
        <source>Schemes Saved Elsewhere</source>
        <translation>预案已在别处保存</translation>
    </message>
    <message>
        <source>Another client saved alarm schemes after this page loaded them, so your changes were not saved. Bring their changes in, keep your own edits, and save?</source>
        <translation>本页面加载报警预案后，另一客户端保存了报警预案，因此您的修改未能保存。是否引入对方的修改、保留您自己的编辑并保存？</translation>
    </message>
    <message>
        <source>Another client saved alarm schemes after this page loaded them. Bring their changes in and keep your own edits?</source>
        <translation>本页面加载报警预案后，另一客户端保存了报警预案。是否引入对方的修改并保留您自己的编辑？</translation>
    </message>
    <message numerus="yes">
        <source>%n scheme(s) were changed both here and by the other client. Choose the version each keeps:</source>
        <translation>
            <numerusform>有 %n 个预案在本页面和另一客户端都被修改过。请为每个预案选择保留的版本：</numerusform>
        </translation>
    </message>
    <message>
        <source>Scheme</source>
        <translation>预案</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>Mine (no scheme)</source>
        <translation>我的（无预案）</translation>
    </message>
    <message>
        <source>Mine</source>
        <translation>我的</translation>
    </message>
    <message>
        <source>Theirs (no scheme)</source>
        <translation>对方的（无预案）</translation>
    </message>
    <message>
        <source>Theirs</source>
        <translation>对方的</translation>
    </message>
    <message>
        <source>Bring In and Save</source>
        <translation>引入并保存</translation>
    </message>
    <message>
        <source>Bring In</source>
        <translation>引入</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>暂不</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The alarm schemes could not be loaded again (error %1). Your changes are kept.</source>
        <translation>无法重新加载报警预案（错误 %1）。您的修改已保留。</translation>
    </message>
    <message>
        <source>No other client saved alarm schemes since this page loaded them.</source>
        <translation>本页面加载报警预案后，没有其他客户端保存过报警预案。</translation>
    </message>
</context>
<context>
    <name>AlarmCopyToSummary</name>
    <message>
        <source>Copied %1 to %2.</source>
        <translation>已将%1复制到%2。</translation>
    </message>
    <message numerus="yes">
        <source>%n scheme(s)</source>
        <translation>
            <numerusform>%n 个预案</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n target(s)</source>
        <translation>
            <numerusform>%n 个目标</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n target(s) had schemes deleted, as the source holds only default settings there.</source>
        <translation>
            <numerusform>%n 个目标的预案已删除，因为源在这些事件上只有默认设置。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n event type(s) left out where a target does not show them.</source>
        <translation>
            <numerusform>%n 个事件类型未复制到不显示它们的目标。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sharing no event type with the source</source>
        <translation>
            <numerusform>%n 个与源没有共同的事件类型</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not an event source</source>
        <translation>
            <numerusform>%n 个不是事件源</numerusform>
        </translation>
    </message>
    <message>
        <source>the source itself</source>
        <translation>源本身</translation>
    </message>
    <message>
        <source>Skipped: %1.</source>
        <translation>已跳过：%1。</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) unavailable (%1)</source>
        <translation>
            <numerusform>%n 个设备不可用（%1）</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QAlarmCopyToPopup</name>
    <message>
        <source>Copy to</source>
        <translation>复制到</translation>
    </message>
    <message>
        <source>The schemes of this device cannot be copied to other devices.</source>
        <translation>该设备的预案不能复制到其他设备。</translation>
    </message>
    <message numerus="yes">
        <source>%n target(s) ticked</source>
        <translation>
            <numerusform>已勾选 %n 个目标</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QAlarmDayDetailEditor</name>
    <message>
        <source>Check All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>SUN</source>
        <translation>周日</translation>
    </message>
    <message>
        <source>MON</source>
        <translation>周一</translation>
    </message>
    <message>
        <source>TUE</source>
        <translation>周二</translation>
    </message>
    <message>
        <source>WED</source>
        <translation>周三</translation>
    </message>
    <message>
        <source>THU</source>
        <translation>周四</translation>
    </message>
    <message>
        <source>FRI</source>
        <translation>周五</translation>
    </message>
    <message>
        <source>SAT</source>
        <translation>周六</translation>
    </message>
    <message>
        <source>Period %1</source>
        <translation>时段%1</translation>
    </message>
    <message>
        <source>At %1 row, the end time is earlier than the start time.</source>
        <translation>第%1行的结束时间早于开始时间。</translation>
    </message>
    <message>
        <source>Begin of period %1</source>
        <translation>时段%1的开始时间</translation>
    </message>
    <message>
        <source>End of period %1</source>
        <translation>时段%1的结束时间</translation>
    </message>
</context>
<context>
    <name>QAlarmDayEditor</name>
    <message>
        <source>6 regions at most.</source>
        <translation>最多设置6个时间段。</translation>
    </message>
    <message>
        <source>Defence Time</source>
        <translation>布防时间</translation>
    </message>
    <message>
        <source>This day holds %1 periods; at most %2 can be edited. Copy the periods of another day onto it to change it.</source>
        <translation>这一天有%1个时间段，最多只能编辑%2个。请把其他某天的时间段复制到这一天来修改它。</translation>
    </message>
    <message>
        <source>no periods</source>
        <translation>无时间段</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1至%2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>，</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Defence periods</source>
        <translation>布防时间段</translation>
    </message>
    <message>
        <source>Edit periods</source>
        <translation>编辑时间段</translation>
    </message>
    <message>
        <source>Edit periods of %1</source>
        <translation>编辑%1的时间段</translation>
    </message>
    <message>
        <source>Defence Time - %1</source>
        <translation>布防时间 - %1</translation>
    </message>
</context>
<context>
    <name>QAlarmDefenceTimeEditor</name>
    <message>
        <source>Week Plan</source>
        <translation>周计划</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>Edit all days together</source>
        <translation>同时编辑所有日期</translation>
    </message>
    <message>
        <source>Edit these days together</source>
        <translation>同时编辑这些日期</translation>
    </message>
    <message>
        <source>Edit %1 together with the other locked days</source>
        <translation>将%1与其他已锁定的日期一起编辑</translation>
    </message>
</context>
<context>
    <name>QAlarmDoorEditor</name>
    <message>
        <source>Always Open</source>
        <translation>常开</translation>
    </message>
    <message>
        <source>Always Close</source>
        <translation>常闭</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Link Channel</source>
        <translation>联动通道</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>控制</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
</context>
<context>
    <name>QAlarmListItem</name>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Alarm name cannot be empty.</source>
        <translation>报警名称不能为空。</translation>
    </message>
    <message>
        <source>Alarm name cannot contain any of these characters: %1</source>
        <translation>报警名称不能包含以下字符：%1</translation>
    </message>
    <message>
        <source>Alarm name already exists.</source>
        <translation>报警名称已存在。</translation>
    </message>
    <message>
        <source>Modify Failed!</source>
        <translation>修改失败！</translation>
    </message>
</context>
<context>
    <name>QAlarmNotifyEditor</name>
    <message>
        <source>Alarm Sound:</source>
        <translation>报警声音：</translation>
    </message>
    <message>
        <source>EMap Twinkle:</source>
        <translation>电子地图闪烁：</translation>
    </message>
    <message>
        <source>Send Mail:</source>
        <translation>发送邮件：</translation>
    </message>
    <message>
        <source>Details popup:</source>
        <translation>详情弹窗：</translation>
    </message>
    <message>
        <source>Stream Type:</source>
        <translation>码流类型：</translation>
    </message>
    <message>
        <source>Save record:</source>
        <translation>保存录像：</translation>
    </message>
    <message>
        <source>Last Time:</source>
        <translation>录像时长：</translation>
    </message>
    <message>
        <source>During time should be among %1 and %2 seconds.</source>
        <translation>时长应在%1到%2秒之间。</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>Assist Stream1</source>
        <translation>辅码流1</translation>
    </message>
    <message>
        <source>Assist Stream2</source>
        <translation>辅码流2</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The SMTP setting is not enabled. Do you want to edit it right now?</source>
        <translation>SMTP设置未启用，是否立即编辑？</translation>
    </message>
    <message>
        <source>You do not have system config right.</source>
        <translation>您没有系统配置权限。</translation>
    </message>
</context>
<context>
    <name>QAlarmOutEditor</name>
    <message>
        <source>Auto Open:</source>
        <translation>自动开启：</translation>
    </message>
    <message>
        <source>Last Time:</source>
        <translation>持续时间：</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Alarm output %1 of %2 is not available and cannot be linked.</source>
        <extracomment>%1 the alarm output&apos;s name, %2 the name of its device</extracomment>
        <translation>%2 的报警输出 %1 不可用，无法联动。</translation>
    </message>
    <message>
        <source>%1 alarm outputs are not available and cannot be linked.</source>
        <extracomment>%1 a number of alarm outputs, 2 or more</extracomment>
        <translation>%1 个报警输出不可用，无法联动。</translation>
    </message>
    <message>
        <source>Alarm output %1 of %2</source>
        <extracomment>%1 the alarm output&apos;s name, %2 the name of its device</extracomment>
        <translation>%2 的报警输出 %1</translation>
    </message>
    <message>
        <source>Tick an alarm output to link it; select a linked one to set it.</source>
        <translation>勾选报警输出即可联动；选中已联动的输出可进行设置。</translation>
    </message>
</context>
<context>
    <name>QAlarmSchemeConflictDialog</name>
    <message>
        <source>Sun</source>
        <translation>周日</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>周一</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>周二</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>周三</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>周四</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>周五</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>周六</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>%1-%2</source>
        <translation>%1-%2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>; </source>
        <translation>；</translation>
    </message>
    <message>
        <source>Door &quot;%1&quot; is held &quot;Always Open&quot; by one scheme and &quot;Always Close&quot; by the other, on %2.</source>
        <translation>门“%1”被一个预案设为“常开”，又被另一个预案设为“常闭”，时间：%2。</translation>
    </message>
    <message>
        <source>Alarm output &quot;%1&quot; is opened for %2 s by one scheme and for %3 s by the other, on %4.</source>
        <translation>报警输出“%1”被一个预案打开 %2 秒，又被另一个预案打开 %3 秒，时间：%4。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is recorded twice, by &quot;Save record&quot; and by a video window that records it, on %2.</source>
        <translation>“%1”被录像两次：“保存录像”和一个录制它的视频窗口，时间：%2。</translation>
    </message>
    <message>
        <source>Conflicting Schemes</source>
        <translation>冲突的预案</translation>
    </message>
    <message numerus="yes">
        <source>The schemes are saved. %n conflict(s) between armed schemes would show when their events come in at the same time:</source>
        <translation>
            <numerusform>预案已保存。以下 %n 处布防预案之间的冲突会在其事件同时到来时出现：</numerusform>
        </translation>
    </message>
    <message>
        <source>Show Scheme</source>
        <translation>查看预案</translation>
    </message>
    <message numerus="yes">
        <source>The schemes are saved. %n conflict(s) between armed schemes would show when their events come in at the same time (%1 of %n shown):</source>
        <translation>
            <numerusform>预案已保存。布防预案之间有 %n 处冲突会在其事件同时到来时出现（显示 %n 处中的 %1 处）：</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QAlarmSchemeEditor</name>
    <message numerus="yes">
        <source>%n unsaved</source>
        <translation>
            <numerusform>%n 个未保存</numerusform>
        </translation>
    </message>
    <message>
        <source>Channel Event</source>
        <translation>通道事件</translation>
    </message>
    <message>
        <source>Alarm Host Event</source>
        <translation>报警主机事件</translation>
    </message>
    <message>
        <source>External Alarm</source>
        <translation>外部报警</translation>
    </message>
    <message>
        <source>Device Event</source>
        <translation>设备事件</translation>
    </message>
    <message>
        <source>Alarm Event</source>
        <translation>报警事件</translation>
    </message>
    <message>
        <source>Abnormal Event</source>
        <translation>异常事件</translation>
    </message>
    <message>
        <source>Normal Event</source>
        <translation>正常事件</translation>
    </message>
    <message>
        <source>Attach IVS Pictures</source>
        <translation>附带智能图片</translation>
    </message>
    <message>
        <source>Link Video</source>
        <translation>联动视频</translation>
    </message>
    <message>
        <source>Link Door</source>
        <translation>联动门禁</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>报警输出</translation>
    </message>
    <message>
        <source>Defence Time</source>
        <translation>布防时间</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>复制到</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Notify</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Load Again</source>
        <translation>重新加载</translation>
    </message>
    <message>
        <source>Load the schemes other clients saved, keeping your edits.</source>
        <translation>加载其他客户端保存的预案，并保留您的编辑。</translation>
    </message>
</context>
<context>
    <name>QAlarmVideoEditor</name>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Door</source>
        <translation>门禁</translation>
    </message>
    <message>
        <source>Link TVWall:</source>
        <translation>联动电视墙：</translation>
    </message>
    <message>
        <source>S</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The TimeSpan must be between %1 and %2!</source>
        <translation>时间必须在%1到%2之间！</translation>
    </message>
    <message>
        <source>Bind Channel</source>
        <translation>绑定通道</translation>
    </message>
    <message>
        <source>Bind Emap</source>
        <translation>绑定电子地图</translation>
    </message>
    <message>
        <source>Bind All Channels</source>
        <translation>绑定所有通道</translation>
    </message>
    <message>
        <source>Bind IPC</source>
        <translation>绑定IPC</translation>
    </message>
    <message>
        <source>Bind Multiplay Stream</source>
        <translation>绑定多画面码流</translation>
    </message>
    <message>
        <source>Remove Bind</source>
        <translation>解除绑定</translation>
    </message>
    <message>
        <source>Remove All Binds</source>
        <translation>解除所有绑定</translation>
    </message>
</context>
<context>
    <name>QAlarmVideoModel</name>
    <message>
        <source>Emap</source>
        <translation>电子地图</translation>
    </message>
    <message>
        <source>Multiplay Stream</source>
        <translation>多画面码流</translation>
    </message>
    <message>
        <source>Emap is not valid!</source>
        <translation>电子地图无效！</translation>
    </message>
    <message>
        <source>CameraId is not valid!</source>
        <translation>通道编号无效！</translation>
    </message>
    <message>
        <source>Device is not valid!</source>
        <translation>设备无效！</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Window ID</source>
        <translation>窗口号</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>预置点</translation>
    </message>
    <message>
        <source>Stream Type</source>
        <translation>码流类型</translation>
    </message>
    <message>
        <source>Auto Open Video</source>
        <translation>自动打开视频</translation>
    </message>
    <message>
        <source>Last Time</source>
        <translation>持续时间</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
</context>
<context>
    <name>QAlarmVideoView</name>
    <message>
        <source>Video and record can not be both shutdown.</source>
        <translation>视频和录像不能同时关闭。</translation>
    </message>
</context>
<context>
    <name>QAlarmVideoViewDelegate</name>
    <message>
        <source>During time should be among %1 and %2 seconds.</source>
        <translation>持续时间应在%1到%2秒之间。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Event Config</source>
        <translation>事件配置</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>Assist Stream1</source>
        <translation>辅码流1</translation>
    </message>
    <message>
        <source>Assist Stream2</source>
        <translation>辅码流2</translation>
    </message>
    <message>
        <source>Unknow Stream</source>
        <translation>未知码流</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>DefenceArea</source>
        <translation>防区</translation>
    </message>
</context>
</TS>
