<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>DemoMainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Simulate</source>
        <translation>模拟(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Remove a device...</source>
        <translation>删除设备(&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;Finish a device update...</source>
        <translation>完成设备更新(&amp;F)...</translation>
    </message>
    <message>
        <source>Surveillance Client (demo)</source>
        <translation>监控客户端（演示）</translation>
    </message>
    <message>
        <source>No page is loaded.</source>
        <translation>未加载任何页面。</translation>
    </message>
    <message>
        <source>Surveillance Client (demo) - %1</source>
        <translation>监控客户端（演示） - %1</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;img src=&quot;%4&quot;&gt;&lt;/p&gt;&lt;h2&gt;%1&lt;/h2&gt;&lt;p&gt;%2&lt;/p&gt;&lt;p&gt;The page &quot;%3&quot; is loaded but offers no widget.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;img src=&quot;%4&quot;&gt;&lt;/p&gt;&lt;h2&gt;%1&lt;/h2&gt;&lt;p&gt;%2&lt;/p&gt;&lt;p&gt;页面“%3”已加载，但未提供界面。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>%1 (id %2, type %3)</source>
        <translation>%1（ID %2，类型 %3）</translation>
    </message>
    <message>
        <source>The site has no devices left.</source>
        <translation>站点中已没有设备。</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>设备：</translation>
    </message>
    <message>
        <source>Remove a device</source>
        <translation>删除设备</translation>
    </message>
    <message>
        <source>The host removes device %1 and tells its observers.</source>
        <translation>主机删除设备%1并通知其观察者。</translation>
    </message>
    <message>
        <source>Finish a device update</source>
        <translation>完成设备更新</translation>
    </message>
    <message>
        <source>The host reports a finished update of device %1.</source>
        <translation>主机报告设备%1已完成更新。</translation>
    </message>
    <message>
        <source>Site %1: %2 devices, %3 channels  |  Scheme store: %4</source>
        <translation>站点 %1：%2 个设备，%3 个通道  |  预案存储：%4</translation>
    </message>
</context>
<context>
    <name>DemoMessageTarget</name>
    <message>
        <source>A scheme links its alarm video to the TV wall.</source>
        <translation>有预案将报警视频联动到电视墙。</translation>
    </message>
</context>
<context>
    <name>DemoQuitQuestion</name>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>The changes on &quot;%1&quot; are not saved yet. Save them before quitting?</source>
        <translation>“%1”中的修改尚未保存。退出前保存吗？</translation>
    </message>
</context>
<context>
    <name>KitGallery</name>
    <message>
        <source>Widget kit - %1 skin</source>
        <translation>控件库 - %1皮肤</translation>
    </message>
    <message>
        <source>Switches, buttons and inputs</source>
        <translation>开关、按钮与输入框</translation>
    </message>
    <message>
        <source>Device tree</source>
        <translation>设备树</translation>
    </message>
    <message>
        <source>Video split window</source>
        <translation>视频分割窗口</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>表格</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Switch:</source>
        <translation>开关：</translation>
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
        <source>Buttons:</source>
        <translation>按钮：</translation>
    </message>
    <message>
        <source>Check All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Check box:</source>
        <translation>复选框：</translation>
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
        <source>Combo box:</source>
        <translation>下拉框：</translation>
    </message>
    <message>
        <source>Motion Detection</source>
        <translation>动态检测</translation>
    </message>
    <message>
        <source>Line edit:</source>
        <translation>输入框：</translation>
    </message>
    <message>
        <source>Time edit:</source>
        <translation>时间框：</translation>
    </message>
    <message>
        <source>During time should be among %1 and %2 seconds.</source>
        <translation>持续时间应在%1到%2秒之间。</translation>
    </message>
    <message>
        <source>Spin box with tip:</source>
        <translation>带提示的数值框：</translation>
    </message>
    <message>
        <source>Lobby entrance</source>
        <translation>大堂入口</translation>
    </message>
    <message>
        <source>Reception</source>
        <translation>前台</translation>
    </message>
    <message>
        <source>Ground floor plan</source>
        <translation>一楼平面图</translation>
    </message>
    <message>
        <source>Yard</source>
        <translation>院子</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>码流</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>预置点</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>E-map</source>
        <translation>电子地图</translation>
    </message>
    <message>
        <source>Defence Time</source>
        <translation>布防时间</translation>
    </message>
    <message>
        <source>The central area of a kit dialog, with its OK and Cancel buttons below.</source>
        <translation>控件库对话框的中央区域，下方是“确定”和“取消”按钮。</translation>
    </message>
</context>
<context>
    <name>MailSettingsDialog</name>
    <message>
        <source>Mail Settings</source>
        <translation>邮件设置</translation>
    </message>
    <message>
        <source>Send alarm mails (SMTP)</source>
        <translation>发送报警邮件（SMTP）</translation>
    </message>
    <message>
        <source>One address a line</source>
        <translation>每行一个地址</translation>
    </message>
    <message>
        <source>Recipients:</source>
        <translation>收件人：</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Site refused</source>
        <translation>站点被拒绝</translation>
    </message>
    <message>
        <source>Scheme store</source>
        <translation>预案存储</translation>
    </message>
    <message>
        <source>Plug-in</source>
        <translation>插件</translation>
    </message>
</context>
</TS>
