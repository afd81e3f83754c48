<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>AboutAdvertsPage</name>
    <message>
        <source>About Adverts</source>
        <translation>Về quảng cáo</translation>
    </message>
    <message>
        <source>Adverts</source>
        <translation>Quảng cáo</translation>
    </message>
    <message>
        <source>Main Messenger Advert</source>
        <translation>Quảng cáo cửa sổ chính</translation>
    </message>
    <message>
        <source>The Main Messenger Advert is the advert located in Yahoo Messenger&apos;s main window below the buddy list.</source>
        <translation>Quảng cáo cửa sổ chính là quảng cáo nằm trong cửa sổ chính của Yahoo Messenger, bên dưới danh sách bạn bè.</translation>
    </message>
    <message>
        <source>Change Room Banner</source>
        <translation>Banner đổi phòng</translation>
    </message>
    <message>
        <source>The Change Room Banner is the advert that is located on the left hand side of Yahoo Messenger&apos;s Join Room window.</source>
        <translation>Banner đổi phòng là quảng cáo nằm ở phía bên trái cửa sổ Vào phòng của Yahoo Messenger.</translation>
    </message>
    <message>
        <source>Chat Room Advert</source>
        <translation>Quảng cáo phòng chat</translation>
    </message>
    <message>
        <source>The Chat Room Advert is the advert located at the bottom of Yahoo Messenger&apos;s Chat Room window.</source>
        <translation>Quảng cáo phòng chat là quảng cáo nằm ở phía dưới cửa sổ phòng chat của Yahoo Messenger.</translation>
    </message>
    <message>
        <source>Webcam Adverts</source>
        <translation>Quảng cáo webcam</translation>
    </message>
    <message>
        <source>The Webcam Adverts are the adverts that are located at the bottom of Yahoo Messenger&apos;s Webcam window(s).</source>
        <translation>Quảng cáo webcam là các quảng cáo nằm ở phía dưới (các) cửa sổ webcam của Yahoo Messenger.</translation>
    </message>
    <message>
        <source>Video Call Advert</source>
        <translation>Quảng cáo gọi video</translation>
    </message>
    <message>
        <source>The Video Call Advert is the advert located in middle of Yahoo Messenger&apos;s Private Message window(s) when you first make a Video Call.</source>
        <translation>Quảng cáo gọi video là quảng cáo nằm ở giữa (các) cửa sổ tin nhắn riêng của Yahoo Messenger khi bạn gọi video lần đầu.</translation>
    </message>
    <message>
        <source>IM Statusbar Advert</source>
        <translation>Quảng cáo thanh trạng thái IM</translation>
    </message>
    <message>
        <source>The IM Statusbar Advert is the advert that is located in the statusbar of Yahoo Messenger&apos;s Private Message window(s). This advert appears randomly for a short period of time.</source>
        <translation>Quảng cáo thanh trạng thái IM là quảng cáo nằm trên thanh trạng thái của (các) cửa sổ tin nhắn riêng của Yahoo Messenger. Quảng cáo này xuất hiện ngẫu nhiên trong một thời gian ngắn.</translation>
    </message>
    <message>
        <source>Advert preview</source>
        <translation>Xem trước quảng cáo</translation>
    </message>
</context>
<context>
    <name>AboutPage</name>
    <message>
        <source>Quellix is designed to remove and replace adverts found in Yahoo Messenger. Some adverts can be removed there are a few that cannot be. For the ones that cannot be removed a HTML Replacement File is created and saved. With the HTML Replacement File you can specify a background color. It can be a custom color or a color picked from your screen. This can help blend the adverts with the window they are in.</source>
        <translation>Quellix được tạo ra để gỡ và thay thế quảng cáo trong Yahoo Messenger. Một số quảng cáo gỡ được, nhưng có vài quảng cáo thì không. Với những quảng cáo không gỡ được, một tệp HTML thay thế sẽ được tạo và lưu lại. Với tệp HTML thay thế, bạn có thể chọn màu nền. Đó có thể là màu tùy chỉnh hoặc màu lấy từ màn hình của bạn. Điều này có thể giúp quảng cáo hòa vào cửa sổ chứa nó.</translation>
    </message>
    <message>
        <source> &quot;AS IS&quot; </source>
        <translation> &quot;NGUYÊN TRẠNG&quot; </translation>
    </message>
    <message>
        <source>Modifying Yahoo! Messenger is a violation of the Yahoo! TOS. By using Quellix you agree that the author nor the hosting site(s) are not responsible for your action in the use of this software.</source>
        <translation>Theo Điều khoản dịch vụ của Yahoo!, việc sửa đổi Yahoo! Messenger là vi phạm. Khi dùng Quellix, bạn đồng ý rằng cả tác giả lẫn (các) trang lưu trữ đều không chịu trách nhiệm về hành động của bạn khi sử dụng phần mềm này.</translation>
    </message>
    <message>
        <source>Quellix logo</source>
        <translation>Logo Quellix</translation>
    </message>
    <message>
        <source>Written by the Quellix developers</source>
        <translation>Do các nhà phát triển Quellix viết</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Phiên bản:</translation>
    </message>
    <message>
        <source>Quellix web site</source>
        <translation>Trang web Quellix</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Phiên bản: </translation>
    </message>
</context>
<context>
    <name>AdvertsPage</name>
    <message>
        <source>Advert Options</source>
        <translation>Tùy chọn quảng cáo</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Tùy chọn</translation>
    </message>
    <message>
        <source>Remove Main Messenger Advert</source>
        <translation>Gỡ quảng cáo cửa sổ chính</translation>
    </message>
    <message>
        <source>Replace Change Room Banner</source>
        <translation>Thay banner đổi phòng</translation>
    </message>
    <message>
        <source>Remove Chat Room Advert</source>
        <translation>Gỡ quảng cáo phòng chat</translation>
    </message>
    <message>
        <source>Replace Webcam Adverts</source>
        <translation>Thay quảng cáo webcam</translation>
    </message>
    <message>
        <source>Replace Video Call Advert</source>
        <translation>Thay quảng cáo gọi video</translation>
    </message>
    <message>
        <source>Remove IM Statusbar Advert</source>
        <translation>Gỡ quảng cáo thanh trạng thái IM</translation>
    </message>
    <message>
        <source>Other Options</source>
        <translation>Tùy chọn khác</translation>
    </message>
    <message>
        <source>Enable Multiple Instances of Yahoo Messenger 11, 10, 9, or 8</source>
        <translation>Bật chạy nhiều bản Yahoo Messenger 11, 10, 9 hoặc 8</translation>
    </message>
    <message>
        <source>Disable &quot;Automatically start Yahoo Messenger&quot;</source>
        <translation>Tắt &quot;Tự động khởi động Yahoo Messenger&quot;</translation>
    </message>
    <message>
        <source>Enable Smiley Search</source>
        <translation>Bật tìm mặt cười</translation>
    </message>
    <message>
        <source>Check All</source>
        <translation>Chọn tất cả</translation>
    </message>
    <message>
        <source>Edit HTML Replacement File</source>
        <translation>Sửa tệp HTML thay thế</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Màu nền</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Màu nền</translation>
    </message>
    <message>
        <source>Get colour from screen</source>
        <translation>Lấy màu từ màn hình</translation>
    </message>
    <message>
        <source>Colour dropper</source>
        <translation>Ống hút màu</translation>
    </message>
    <message>
        <source>Get Color from Screen</source>
        <translation>Lấy màu từ màn hình</translation>
    </message>
    <message>
        <source>Yahoo Messenger folder</source>
        <translation>Thư mục Yahoo Messenger</translation>
    </message>
    <message>
        <source>Yahoo Messenger Version:</source>
        <translation>Phiên bản Messenger:</translation>
    </message>
    <message>
        <source>Apply Options</source>
        <translation>Áp dụng tùy chọn</translation>
    </message>
</context>
<context>
    <name>CleanPage</name>
    <message>
        <source>Clean Options</source>
        <translation>Tùy chọn dọn dẹp</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Tùy chọn</translation>
    </message>
    <message>
        <source>Restore Yahoo Messenger Backup</source>
        <translation>Khôi phục bản sao lưu Yahoo Messenger</translation>
    </message>
    <message>
        <source>Remove HTML Replacement File</source>
        <translation>Xóa tệp HTML thay thế</translation>
    </message>
    <message>
        <source>Restore All Yahoo UI Changes</source>
        <translation>Khôi phục toàn bộ giao diện Yahoo</translation>
    </message>
    <message>
        <source>Installation Status</source>
        <translation>Trạng thái cài đặt</translation>
    </message>
    <message>
        <source>Apply Options</source>
        <translation>Áp dụng tùy chọn</translation>
    </message>
</context>
<context>
    <name>DonatePage</name>
    <message>
        <source>If you like Quellix and would like to help support it&apos;s future development then click the Donate button below. Once the Donation page is loaded you will be able to specify the amount you would like to donate.</source>
        <translation>Nếu bạn thích Quellix và muốn ủng hộ việc phát triển sau này của nó, hãy bấm nút Ủng hộ bên dưới. Khi trang ủng hộ đã tải xong, bạn có thể nhập số tiền bạn muốn ủng hộ.</translation>
    </message>
    <message>
        <source>If you like Quellix and would like to help support it&apos;s future development then click the Donate button below. Once the Donation page is loaded you will be able to specify the amount you would like to donate.

</source>
        <translation>Nếu bạn thích Quellix và muốn ủng hộ việc phát triển sau này của nó, hãy bấm nút Ủng hộ bên dưới. Khi trang ủng hộ đã tải xong, bạn có thể nhập số tiền bạn muốn ủng hộ.

</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Ủng hộ</translation>
    </message>
    <message>
        <source>Quellix web site</source>
        <translation>Trang web Quellix</translation>
    </message>
    <message>
        <source>This copy of Quellix takes no donations: it was built without an address to send them to.</source>
        <translation>Bản Quellix này không nhận ủng hộ: nó được biên dịch mà không có địa chỉ nhận tiền ủng hộ.</translation>
    </message>
</context>
<context>
    <name>DownloadLine</name>
    <message>
        <source>Getting file information</source>
        <comment>getting-information</comment>
        <translation>Đang lấy thông tin tệp</translation>
    </message>
    <message>
        <source>Downloading file</source>
        <comment>downloading</comment>
        <translation>Đang tải xuống tệp</translation>
    </message>
    <message>
        <source>Downloading file using proxy server (%1:%2)</source>
        <comment>downloading-proxy</comment>
        <translation>Đang tải xuống tệp qua máy chủ proxy (%1:%2)</translation>
    </message>
    <message>
        <source>Failed: %1 %2</source>
        <comment>failed</comment>
        <translation>Thất bại: %1 %2</translation>
    </message>
    <message>
        <source>Failed: The server gave no usable size for the file</source>
        <comment>no-usable-size</comment>
        <translation>Thất bại: Máy chủ không báo kích thước tệp hợp lệ</translation>
    </message>
    <message>
        <source>Failed: The server&apos;s file is not the signed installer (%1 bytes, signed %2)</source>
        <comment>not-signed-size</comment>
        <translation>Thất bại: Tệp trên máy chủ không phải trình cài đặt đã ký (%1 byte, đã ký %2)</translation>
    </message>
</context>
<context>
    <name>FolderEdit</name>
    <message>
        <source>Select the folder where Yahoo Messenger is located.</source>
        <translation>Chọn thư mục chứa Yahoo Messenger.</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Duyệt</translation>
    </message>
    <message>
        <source>Other folder…</source>
        <translation>Thư mục khác…</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is outside every drive of the Wine prefix, so Yahoo Messenger cannot be there. Choose a folder on one of its drives, such as C:.</source>
        <translation>Thư mục &quot;%1&quot; nằm ngoài mọi ổ đĩa của prefix Wine, nên Yahoo Messenger không thể ở đó. Hãy chọn một thư mục trên một ổ đĩa của prefix, ví dụ C:.</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>If you are not sure about something and need help you can click the Open Help Document button below. More then likely you might found what you are looking for there.</source>
        <translation>Nếu bạn chưa rõ điều gì và cần trợ giúp, hãy bấm nút Mở tài liệu trợ giúp bên dưới. Rất có thể bạn sẽ tìm thấy điều mình cần ở đó.</translation>
    </message>
    <message>
        <source>Open Help Document</source>
        <translation>Mở tài liệu trợ giúp</translation>
    </message>
    <message>
        <source>If you want to manually check for an update then click the Check for Update button below.</source>
        <translation>Nếu bạn muốn tự kiểm tra bản cập nhật, hãy bấm nút Kiểm tra cập nhật bên dưới.</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>Kiểm tra cập nhật</translation>
    </message>
    <message>
        <source>Quellix web site</source>
        <translation>Trang web Quellix</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help document</source>
        <translation>Tài liệu trợ giúp</translation>
    </message>
</context>
<context>
    <name>HtmlFileEditor</name>
    <message>
        <source> Edit HTML Replacement File</source>
        <translation> Sửa tệp HTML thay thế</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Màu nền</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Màu nền</translation>
    </message>
    <message>
        <source>Get colour from screen</source>
        <translation>Lấy màu từ màn hình</translation>
    </message>
    <message>
        <source>Colour dropper</source>
        <translation>Ống hút màu</translation>
    </message>
    <message>
        <source>Get Color from Screen</source>
        <translation>Lấy màu từ màn hình</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Xem trước</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Lưu thay đổi</translation>
    </message>
    <message>
        <source>The HTML Replacement File does not exist yet.</source>
        <translation>Tệp HTML thay thế chưa tồn tại.</translation>
    </message>
    <message>
        <source>Choose a background color first, then save.</source>
        <translation>Hãy chọn màu nền trước, rồi lưu.</translation>
    </message>
</context>
<context>
    <name>InstallationStatusWindow</name>
    <message>
        <source>Installation Status</source>
        <translation>Trạng thái cài đặt</translation>
    </message>
    <message>
        <source>Installation status</source>
        <translation>Trạng thái cài đặt</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Làm mới</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>Save Report…</source>
        <translation>Lưu báo cáo…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Lưu báo cáo</translation>
    </message>
    <message>
        <source>Quellix report.txt</source>
        <translation>Báo cáo Quellix.txt</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Tệp văn bản (*.txt)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Quellix</source>
        <translation>Quellix</translation>
    </message>
    <message>
        <source>Adverts Options</source>
        <translation>Quảng cáo</translation>
    </message>
    <message>
        <source>UI Options</source>
        <translation>Giao diện</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Phiên bản</translation>
    </message>
    <message>
        <source>About Adverts</source>
        <translation>Về quảng cáo</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Ủng hộ</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Giới thiệu</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Trợ giúp</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Dọn</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Đang tìm…</translation>
    </message>
    <message>
        <source>This copy of Quellix does not check for updates: the package manager that installed it brings its new versions (on Debian: &quot;sudo apt update&quot;, then &quot;sudo apt upgrade&quot;).</source>
        <translation>Bản Quellix này không kiểm tra cập nhật: trình quản lý gói đã cài đặt nó sẽ cung cấp các phiên bản mới (trên Debian: &quot;sudo apt update&quot;, rồi &quot;sudo apt upgrade&quot;).</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>No Wine prefix was found: install Yahoo Messenger with Wine, or set WINEPREFIX.</source>
        <comment>no-wine-prefix</comment>
        <translation>Không thấy prefix Wine: cài đặt Yahoo Messenger bằng Wine hoặc đặt WINEPREFIX.</translation>
    </message>
    <message>
        <source>Yahoo Messenger was not found in the folder above: choose its folder with &quot;...&quot;.</source>
        <comment>not-in-folder</comment>
        <translation>Thư mục trên không có Yahoo Messenger: hãy chọn thư mục của nó bằng &quot;...&quot;.</translation>
    </message>
    <message>
        <source>Nothing is registered, and YahooMessenger.exe is of no release Quellix knows.</source>
        <comment>unknown-release</comment>
        <translation>Chưa đăng ký gì, và YahooMessenger.exe là phiên bản Quellix không biết.</translation>
    </message>
    <message>
        <source>Not registered: Quellix goes by YahooMessenger.exe&apos;s own version, %1.</source>
        <comment>not-registered</comment>
        <translation>Chưa đăng ký: Quellix dùng phiên bản ghi trong YahooMessenger.exe, %1.</translation>
    </message>
    <message>
        <source>Yahoo Messenger was updated: apply the advert options again.</source>
        <comment>updated-since-apply</comment>
        <translation>Yahoo Messenger đã được cập nhật: hãy áp dụng lại tùy chọn quảng cáo.</translation>
    </message>
</context>
<context>
    <name>OptionLists</name>
    <message>
        <source>Disable Multiple Instances of Yahoo Messenger 11, 10, 9, or 8</source>
        <translation>Tắt chạy nhiều bản Yahoo Messenger 11, 10, 9 hoặc 8</translation>
    </message>
    <message>
        <source>Enable Multiple Instances of Yahoo Messenger 11, 10, 9, or 8</source>
        <translation>Bật chạy nhiều bản Yahoo Messenger 11, 10, 9 hoặc 8</translation>
    </message>
    <message>
        <source>Disable Smiley Search</source>
        <translation>Tắt tìm mặt cười</translation>
    </message>
    <message>
        <source>Enable Smiley Search</source>
        <translation>Bật tìm mặt cười</translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>Yahoo Messenger is not located at the path specified. Enter the correct path to Yahoo Messenger and try again.</source>
        <comment>not-located</comment>
        <translation>Yahoo Messenger không nằm ở đường dẫn đã chỉ định. Hãy nhập đúng đường dẫn tới Yahoo Messenger rồi thử lại.</translation>
    </message>
    <message>
        <source>Yahoo Messenger is not located at the path specified. Enter the correct path to Yahoo Messenger in the Advert Options tab and try again.</source>
        <comment>not-located-for-clean</comment>
        <translation>Yahoo Messenger không nằm ở đường dẫn đã chỉ định. Hãy nhập đúng đường dẫn tới Yahoo Messenger trong tab Quảng cáo rồi thử lại.</translation>
    </message>
    <message>
        <source>Yahoo Messenger is running. Close Yahoo Messenger and try again.</source>
        <comment>running</comment>
        <translation>Yahoo Messenger đang chạy. Hãy đóng Yahoo Messenger rồi thử lại.</translation>
    </message>
    <message>
        <source>You must select at least one option first.</source>
        <comment>nothing-ticked</comment>
        <translation>Bạn phải chọn ít nhất một tùy chọn trước.</translation>
    </message>
    <message>
        <source>Another Quellix run is changing this installation. Nothing was changed.</source>
        <comment>another-run</comment>
        <translation>Một lần chạy Quellix khác đang thay đổi bản cài đặt này. Không có gì bị thay đổi.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; lies in the Wine prefix %2, not in this one (%3): choose that installation, or work on that prefix. Nothing was changed.</source>
        <comment>foreign-folder</comment>
        <translation>Thư mục &quot;%1&quot; nằm trong prefix Wine %2, không phải prefix này (%3): hãy chọn bản cài đặt đó, hoặc làm việc với prefix đó. Không có gì bị thay đổi.</translation>
    </message>
    <message>
        <source>The YahooMessenger.exe in &quot;%1&quot; is version %2, but version %3 is registered: the adverts of one release would be removed at the places of another. Install Yahoo Messenger again, or choose the folder of the registered version. Nothing was changed.</source>
        <comment>mismatch</comment>
        <translation>YahooMessenger.exe trong &quot;%1&quot; là phiên bản %2, nhưng phiên bản %3 được đăng ký: quảng cáo của một phiên bản sẽ bị gỡ tại vị trí của phiên bản khác. Hãy cài đặt lại Yahoo Messenger, hoặc chọn thư mục của phiên bản đã đăng ký. Không có gì bị thay đổi.</translation>
    </message>
    <message>
        <source>%1 Nothing was changed.</source>
        <comment>not-writable</comment>
        <translation>%1 Không có gì bị thay đổi.</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; belongs to another release of Yahoo Messenger (%2) than the one installed (%3): Yahoo Messenger was reinstalled or updated after the backup was made, so nothing was changed.</source>
        <comment>backup-of-other-release</comment>
        <translation>Bản sao lưu &quot;%1&quot; thuộc một phiên bản Yahoo Messenger (%2) khác với phiên bản đã cài đặt (%3): Yahoo Messenger đã được cài đặt lại hoặc cập nhật sau khi tạo bản sao lưu, nên không có gì bị thay đổi.</translation>
    </message>
    <message>
        <source>The original of the skin file &quot;%1&quot; kept in &quot;%2&quot; is no longer the file this program kept, so nothing was changed.</source>
        <comment>kept-skin-changed</comment>
        <translation>Bản gốc của tệp skin &quot;%1&quot; được giữ trong &quot;%2&quot; không còn là tệp mà chương trình này đã giữ, nên không có gì bị thay đổi.</translation>
    </message>
    <message>
        <source>The original of the skin file &quot;%1&quot; was kept from another release of Yahoo Messenger, so nothing was changed.</source>
        <comment>skin-other-release</comment>
        <translation>Bản gốc của tệp skin &quot;%1&quot; được giữ từ một phiên bản Yahoo Messenger khác, nên không có gì bị thay đổi.</translation>
    </message>
    <message>
        <source>The original of the skin file &quot;%1&quot; was kept from another release of Yahoo Messenger (version %2), so nothing was changed.</source>
        <comment>skin-other-version</comment>
        <translation>Bản gốc của tệp skin &quot;%1&quot; được giữ từ một phiên bản Yahoo Messenger khác (phiên bản %2), nên không có gì bị thay đổi.</translation>
    </message>
    <message>
        <source>The skin file &quot;%1&quot; could not be read, so nothing was changed.</source>
        <comment>skin-unreadable</comment>
        <translation>Không đọc được tệp skin &quot;%1&quot;, nên không có gì bị thay đổi.</translation>
    </message>
    <message>
        <source>The skin file &quot;%1&quot; is not one this program recognises, so nothing was changed.</source>
        <comment>skin-unrecognised</comment>
        <translation>Chương trình này không nhận ra tệp skin &quot;%1&quot;, nên không có gì bị thay đổi.</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; carries this program&apos;s patches: it is not Yahoo Messenger&apos;s original, so restoring it brings back only some of the adverts. Restore it anyway?</source>
        <comment>backup-carries-patches</comment>
        <translation>Bản sao lưu &quot;%1&quot; có các bản vá của chương trình này: nó không phải bản gốc của Yahoo Messenger, nên khôi phục nó chỉ đưa lại một số quảng cáo. Bạn vẫn muốn khôi phục nó không?</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; is of the installed release of Yahoo Messenger, but the installed YahooMessenger.exe also differs from it in places this program never changes: another program changed it, or it is damaged. Restore the backup over it anyway?</source>
        <comment>backup-changed-elsewhere</comment>
        <translation>Bản sao lưu &quot;%1&quot; thuộc phiên bản Yahoo Messenger đã cài đặt, nhưng YahooMessenger.exe đã cài đặt cũng khác nó ở những chỗ chương trình này không bao giờ thay đổi: một chương trình khác đã thay đổi nó, hoặc nó bị hỏng. Bạn vẫn muốn khôi phục bản sao lưu đè lên nó không?</translation>
    </message>
    <message>
        <source>the messenger&apos;s settings key &quot;%1&quot; does not exist yet; start Yahoo Messenger once.</source>
        <comment>no-settings-key</comment>
        <translation>khóa thiết lập &quot;%1&quot; của Yahoo Messenger chưa tồn tại; hãy khởi động Yahoo Messenger một lần.</translation>
    </message>
</context>
<context>
    <name>Sentence</name>
    <message>
        <source>%1, %2</source>
        <comment>list</comment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>SiteLink</name>
    <message>
        <source>Quellix web site</source>
        <translation>Trang web Quellix</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Quellix</source>
        <translation>Quellix</translation>
    </message>
    <message>
        <source>Quellix logo</source>
        <translation>Logo Quellix</translation>
    </message>
    <message>
        <source>Checking for updates ...</source>
        <translation>Đang kiểm tra cập nhật ...</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Yahoo Messenger Backup: Successfully Created</source>
        <comment>backup-created</comment>
        <translation>Bản sao lưu Yahoo Messenger: Đã tạo thành công</translation>
    </message>
    <message>
        <source>Yahoo Messenger Backup: Unable to Create Backup</source>
        <comment>backup-not-created</comment>
        <translation>Bản sao lưu Yahoo Messenger: Không thể tạo bản sao lưu</translation>
    </message>
    <message>
        <source>Yahoo Messenger Backup: Original Backup Kept</source>
        <comment>backup-kept</comment>
        <translation>Bản sao lưu Yahoo Messenger: Đã giữ bản sao lưu gốc</translation>
    </message>
    <message>
        <source>Yahoo Messenger Backup: Not Created, Yahoo Messenger Already Carries Patches</source>
        <comment>backup-not-created-patched</comment>
        <translation>Bản sao lưu Yahoo Messenger: Không tạo, Yahoo Messenger đã có bản vá</translation>
    </message>
    <message>
        <source>Yahoo Messenger Backup: Not Replaced, Yahoo Messenger Already Carries Patches</source>
        <comment>backup-not-replaced-patched</comment>
        <translation>Bản sao lưu Yahoo Messenger: Không thay thế, Yahoo Messenger đã có bản vá</translation>
    </message>
    <message>
        <source>Yahoo Messenger Backup: Successfully Restored</source>
        <comment>backup-restored</comment>
        <translation>Bản sao lưu Yahoo Messenger: Đã khôi phục thành công</translation>
    </message>
    <message>
        <source>Yahoo Messenger Backup: Unable to Restore</source>
        <comment>backup-not-restored</comment>
        <translation>Bản sao lưu Yahoo Messenger: Không thể khôi phục</translation>
    </message>
    <message>
        <source>Main Messenger Advert: Successfully Patched</source>
        <comment>main-advert-patched</comment>
        <translation>Quảng cáo cửa sổ chính: Đã vá thành công</translation>
    </message>
    <message>
        <source>Main Messenger Advert: Already Patched</source>
        <comment>main-advert-already</comment>
        <translation>Quảng cáo cửa sổ chính: Đã vá từ trước</translation>
    </message>
    <message>
        <source>Change Room Banner: Successfully Patched</source>
        <comment>change-room-patched</comment>
        <translation>Banner đổi phòng: Đã vá thành công</translation>
    </message>
    <message>
        <source>Change Room Banner: Not Found or Already Patched</source>
        <comment>change-room-not-patched</comment>
        <translation>Banner đổi phòng: Không tìm thấy hoặc đã vá từ trước</translation>
    </message>
    <message>
        <source>Chat Room Advert: Successfully Patched</source>
        <comment>chat-room-patched</comment>
        <translation>Quảng cáo phòng chat: Đã vá thành công</translation>
    </message>
    <message>
        <source>Chat Room Advert: Not Found or Already Patched</source>
        <comment>chat-room-not-patched</comment>
        <translation>Quảng cáo phòng chat: Không tìm thấy hoặc đã vá từ trước</translation>
    </message>
    <message>
        <source>Webcam Viewer Ad: Successfully Patched</source>
        <comment>webcam-patched</comment>
        <translation>Quảng cáo xem webcam: Đã vá thành công</translation>
    </message>
    <message>
        <source>Webcam Viewer Ad: Not Found or Already Patched</source>
        <comment>webcam-not-patched</comment>
        <translation>Quảng cáo xem webcam: Không tìm thấy hoặc đã vá từ trước</translation>
    </message>
    <message>
        <source>Webcam Viewer Ad Medium: Successfully Patched</source>
        <comment>webcam-medium-patched</comment>
        <translation>Quảng cáo xem webcam cỡ vừa: Đã vá thành công</translation>
    </message>
    <message>
        <source>Webcam Viewer Ad Medium: Not Found or Already Patched</source>
        <comment>webcam-medium-not-patched</comment>
        <translation>Quảng cáo xem webcam cỡ vừa: Không tìm thấy hoặc đã vá từ trước</translation>
    </message>
    <message>
        <source>Webcam Viewer Ad Big: Successfully Patched</source>
        <comment>webcam-big-patched</comment>
        <translation>Quảng cáo xem webcam cỡ lớn: Đã vá thành công</translation>
    </message>
    <message>
        <source>Webcam Viewer Ad Big: Not Found or Already Patched</source>
        <comment>webcam-big-not-patched</comment>
        <translation>Quảng cáo xem webcam cỡ lớn: Không tìm thấy hoặc đã vá từ trước</translation>
    </message>
    <message>
        <source>Webcam Upload Ad: Successfully Patched</source>
        <comment>webcam-upload-patched</comment>
        <translation>Quảng cáo gửi webcam: Đã vá thành công</translation>
    </message>
    <message>
        <source>Webcam Upload Ad: Not Found or Already Patched</source>
        <comment>webcam-upload-not-patched</comment>
        <translation>Quảng cáo gửi webcam: Không tìm thấy hoặc đã vá từ trước</translation>
    </message>
    <message>
        <source>Video Call Advert: Successfully Patched</source>
        <comment>video-call-patched</comment>
        <translation>Quảng cáo gọi video: Đã vá thành công</translation>
    </message>
    <message>
        <source>Video Call Advert: Not Found or Already Patched</source>
        <comment>video-call-not-patched</comment>
        <translation>Quảng cáo gọi video: Không tìm thấy hoặc đã vá từ trước</translation>
    </message>
    <message>
        <source>Urls: Successfully Patched</source>
        <comment>urls-patched</comment>
        <translation>URL: Đã vá thành công</translation>
    </message>
    <message>
        <source>Urls: Not Found or Already Patched</source>
        <comment>urls-not-patched</comment>
        <translation>URL: Không tìm thấy hoặc đã vá từ trước</translation>
    </message>
    <message>
        <source>IM Statusbar Advert: Successfully Removed</source>
        <comment>im-statusbar-removed</comment>
        <translation>Quảng cáo thanh trạng thái IM: Đã gỡ thành công</translation>
    </message>
    <message>
        <source>HTML Replacement File: Already Exists</source>
        <comment>replacement-exists</comment>
        <translation>Tệp HTML thay thế: Đã tồn tại</translation>
    </message>
    <message>
        <source>HTML Replacement File: Successfully Saved</source>
        <comment>replacement-saved</comment>
        <translation>Tệp HTML thay thế: Đã lưu thành công</translation>
    </message>
    <message>
        <source>HTML Replacement File: Successfully Removed</source>
        <comment>replacement-removed</comment>
        <translation>Tệp HTML thay thế: Đã xóa thành công</translation>
    </message>
    <message>
        <source>HTML Replacement File: Unable to Remove</source>
        <comment>replacement-not-removed</comment>
        <translation>Tệp HTML thay thế: Không thể xóa</translation>
    </message>
    <message>
        <source>Save: Successfully saved changes to Yahoo Messenger</source>
        <comment>saved</comment>
        <translation>Lưu: Đã lưu thành công các thay đổi vào Yahoo Messenger</translation>
    </message>
    <message>
        <source>Save: Cannot save, Yahoo Messenger is being used by another program</source>
        <comment>not-saved</comment>
        <translation>Lưu: Không thể lưu, Yahoo Messenger đang được một chương trình khác sử dụng</translation>
    </message>
    <message>
        <source>Multiple Instances: Successfully Disabled</source>
        <comment>multiple-instances-disabled</comment>
        <translation>Chạy nhiều bản: Đã tắt thành công</translation>
    </message>
    <message>
        <source>Multiple Instances: Successfully Enabled</source>
        <comment>multiple-instances-enabled</comment>
        <translation>Chạy nhiều bản: Đã bật thành công</translation>
    </message>
    <message>
        <source>Auto Start: Successfully Disabled</source>
        <comment>auto-start-disabled</comment>
        <translation>Tự động khởi động: Đã tắt thành công</translation>
    </message>
    <message>
        <source>Auto Start: Unable to Disable</source>
        <comment>auto-start-not-disabled</comment>
        <translation>Tự động khởi động: Không thể tắt</translation>
    </message>
    <message>
        <source>Smiley Search: Successfully Disabled</source>
        <comment>smiley-search-disabled</comment>
        <translation>Tìm mặt cười: Đã tắt thành công</translation>
    </message>
    <message>
        <source>Smiley Search: Successfully Enabled</source>
        <comment>smiley-search-enabled</comment>
        <translation>Tìm mặt cười: Đã bật thành công</translation>
    </message>
    <message>
        <source>Insider Button: Successfully Removed</source>
        <comment>insider-removed</comment>
        <translation>Nút Insider: Đã gỡ thành công</translation>
    </message>
    <message>
        <source>Email Button: Successfully Removed</source>
        <comment>email-removed</comment>
        <translation>Nút Email: Đã gỡ thành công</translation>
    </message>
    <message>
        <source>Mobile Button: Successfully Removed</source>
        <comment>mobile-removed</comment>
        <translation>Nút Di động: Đã gỡ thành công</translation>
    </message>
    <message>
        <source>Voice Button: Successfully Removed</source>
        <comment>voice-removed</comment>
        <translation>Nút Thoại: Đã gỡ thành công</translation>
    </message>
    <message>
        <source>Contact Card: Successfully Removed</source>
        <comment>contact-card-removed</comment>
        <translation>Thẻ liên hệ: Đã gỡ thành công</translation>
    </message>
    <message>
        <source>Plugins Toolbar: Successfully Removed</source>
        <comment>plugins-removed</comment>
        <translation>Thanh công cụ plug-in: Đã gỡ thành công</translation>
    </message>
    <message>
        <source>Contacts Tab: Successfully Removed</source>
        <comment>contacts-tab-removed</comment>
        <translation>Tab Liên hệ: Đã gỡ thành công</translation>
    </message>
    <message>
        <source>YUpdates Tab: Successfully Removed</source>
        <comment>updates-tab-removed</comment>
        <translation>Tab YUpdates: Đã gỡ thành công</translation>
    </message>
    <message>
        <source>System Notifications: Successfully Removed</source>
        <comment>notifications-removed</comment>
        <translation>Thông báo hệ thống: Đã gỡ thành công</translation>
    </message>
    <message>
        <source>Yahoo UI Options: Nothing to Restore</source>
        <comment>ui-nothing-to-restore</comment>
        <translation>Tùy chọn giao diện Yahoo: Không có gì để khôi phục</translation>
    </message>
    <message>
        <source>Yahoo UI Options: Successfully Restored</source>
        <comment>ui-restored</comment>
        <translation>Tùy chọn giao diện Yahoo: Đã khôi phục thành công</translation>
    </message>
    <message>
        <source>Interrupted Run: Journal Unreadable, Removed</source>
        <comment>interrupted-journal-removed</comment>
        <translation>Lần chạy bị gián đoạn: Nhật ký không đọc được, đã xóa</translation>
    </message>
    <message>
        <source>Interrupted Run: Successfully Finished</source>
        <comment>interrupted-finished</comment>
        <translation>Lần chạy bị gián đoạn: Đã hoàn tất thành công</translation>
    </message>
    <message>
        <source>Interrupted Run: Not Finished for %1, Changed Since or No Longer Staged</source>
        <comment>interrupted-not-finished</comment>
        <translation>Lần chạy bị gián đoạn: Chưa hoàn tất cho %1, đã bị thay đổi hoặc không còn bản chờ ghi</translation>
    </message>
</context>
<context>
    <name>StatusReport</name>
    <message>
        <source>Quellix %1</source>
        <comment>program</comment>
        <translation>Quellix %1</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <comment>folder</comment>
        <translation>Thư mục: %1</translation>
    </message>
    <message>
        <source>Found by: %1</source>
        <comment>found-by</comment>
        <translation>Tìm thấy qua: %1</translation>
    </message>
    <message>
        <source>Wine prefix: %1</source>
        <comment>wine-prefix</comment>
        <translation>Prefix Wine: %1</translation>
    </message>
    <message>
        <source>Wine prefix: %1 (%2)</source>
        <comment>wine-prefix-made-by</comment>
        <translation>Prefix Wine: %1 (%2)</translation>
    </message>
    <message>
        <source>Folder on this machine: %1</source>
        <comment>folder-here</comment>
        <translation>Thư mục trên máy này: %1</translation>
    </message>
    <message>
        <source>(on this machine: %1)</source>
        <comment>on-this-machine</comment>
        <translation>(trên máy này: %1)</translation>
    </message>
    <message>
        <source>Yahoo Messenger</source>
        <comment>messenger</comment>
        <translation>Yahoo Messenger</translation>
    </message>
    <message>
        <source>Version: none registered</source>
        <comment>version-none</comment>
        <translation>Phiên bản: không có phiên bản nào được đăng ký</translation>
    </message>
    <message>
        <source>Version: %1 (supported; not registered: YahooMessenger.exe&apos;s own)</source>
        <comment>version-unregistered</comment>
        <translation>Phiên bản: %1 (được hỗ trợ; chưa đăng ký: phiên bản ghi trong YahooMessenger.exe)</translation>
    </message>
    <message>
        <source>Version: %1 (supported)</source>
        <comment>version-supported</comment>
        <translation>Phiên bản: %1 (được hỗ trợ)</translation>
    </message>
    <message>
        <source>Version: %1 (not supported)</source>
        <comment>version-not-supported</comment>
        <translation>Phiên bản: %1 (không được hỗ trợ)</translation>
    </message>
    <message>
        <source>Running: yes</source>
        <comment>running</comment>
        <translation>Đang chạy: có</translation>
    </message>
    <message>
        <source>Running: no</source>
        <comment>not-running</comment>
        <translation>Đang chạy: không</translation>
    </message>
    <message>
        <source>YahooMessenger.exe: found</source>
        <comment>executable</comment>
        <translation>YahooMessenger.exe: tìm thấy</translation>
    </message>
    <message>
        <source>YahooMessenger.exe: found (file version %1)</source>
        <comment>executable-version</comment>
        <translation>YahooMessenger.exe: tìm thấy (phiên bản tệp %1)</translation>
    </message>
    <message>
        <source>YahooMessenger.exe: not found</source>
        <comment>no-executable</comment>
        <translation>YahooMessenger.exe: không tìm thấy</translation>
    </message>
    <message>
        <source>Mismatch: YahooMessenger.exe is version %1, but version %2 is registered; the advert options change nothing here until they agree</source>
        <comment>mismatch</comment>
        <translation>Không khớp: YahooMessenger.exe là phiên bản %1, nhưng phiên bản %2 được đăng ký; các tùy chọn quảng cáo không thay đổi gì ở đây cho đến khi hai phiên bản khớp nhau</translation>
    </message>
    <message>
        <source>Adverts</source>
        <comment>adverts</comment>
        <translation>Quảng cáo</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>item</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <comment>item-options</comment>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>Backup YahooMessenger.bak: %1</source>
        <comment>backup</comment>
        <translation>Bản sao lưu YahooMessenger.bak: %1</translation>
    </message>
    <message>
        <source>Made at: %1</source>
        <comment>backup-made-at</comment>
        <translation>Nơi tạo: %1</translation>
    </message>
    <message>
        <source>At: %1</source>
        <comment>backup-at</comment>
        <translation>Vị trí: %1</translation>
    </message>
    <message>
        <source>Left by an earlier version, not this installation&apos;s original: %1</source>
        <comment>earlier-backup</comment>
        <translation>Do một phiên bản trước để lại, không phải bản gốc của bản cài đặt này: %1</translation>
    </message>
    <message>
        <source>HTML replacement file: present, background %1</source>
        <comment>html-present</comment>
        <translation>Tệp HTML thay thế: có, màu nền %1</translation>
    </message>
    <message>
        <source>HTML replacement file: present, background unknown</source>
        <comment>html-present-unknown</comment>
        <translation>Tệp HTML thay thế: có, không rõ màu nền</translation>
    </message>
    <message>
        <source>HTML replacement file: absent</source>
        <comment>html-absent</comment>
        <translation>Tệp HTML thay thế: không có</translation>
    </message>
    <message>
        <source>Skins</source>
        <comment>skins</comment>
        <translation>Skin</translation>
    </message>
    <message>
        <source>%1; original kept</source>
        <comment>original-kept</comment>
        <translation>%1; đã giữ bản gốc</translation>
    </message>
    <message>
        <source>%1; original not kept</source>
        <comment>original-not-kept</comment>
        <translation>%1; không giữ bản gốc</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>settings</comment>
        <translation>Thiết lập</translation>
    </message>
    <message>
        <source>Multiple instances: %1</source>
        <comment>multiple-instances</comment>
        <translation>Chạy nhiều bản: %1</translation>
    </message>
    <message>
        <source>Start with Windows: %1</source>
        <comment>start-with-windows</comment>
        <translation>Khởi động cùng Windows: %1</translation>
    </message>
    <message>
        <source>Smiley search: %1</source>
        <comment>smiley-search</comment>
        <translation>Tìm mặt cười: %1</translation>
    </message>
    <message>
        <source>%1 (cannot be switched: %2)</source>
        <comment>unswitchable</comment>
        <translation>%1 (không thể bật/tắt: %2)</translation>
    </message>
    <message>
        <source>Interrupted run, finished by the next run that changes anything:</source>
        <comment>interrupted</comment>
        <translation>Lần chạy bị gián đoạn, sẽ được hoàn tất ở lần chạy tiếp theo có thay đổi:</translation>
    </message>
    <message>
        <source>on</source>
        <comment>on</comment>
        <translation>bật</translation>
    </message>
    <message>
        <source>off</source>
        <comment>off</comment>
        <translation>tắt</translation>
    </message>
    <message>
        <source>removed</source>
        <comment>advert-removed</comment>
        <translation>đã gỡ</translation>
    </message>
    <message>
        <source>present</source>
        <comment>advert-present</comment>
        <translation>vẫn còn</translation>
    </message>
    <message>
        <source>not found</source>
        <comment>advert-not-found</comment>
        <translation>không tìm thấy</translation>
    </message>
    <message>
        <source>absent</source>
        <comment>backup-absent</comment>
        <translation>không có</translation>
    </message>
    <message>
        <source>the original of this release</source>
        <comment>backup-original</comment>
        <translation>bản gốc của phiên bản này</translation>
    </message>
    <message>
        <source>of another release: Yahoo Messenger was reinstalled or updated after the backup was made; apply the advert options again</source>
        <comment>backup-other-release</comment>
        <translation>của phiên bản khác: Yahoo Messenger đã được cài đặt lại hoặc cập nhật sau khi tạo bản sao lưu; hãy áp dụng lại tùy chọn quảng cáo</translation>
    </message>
    <message>
        <source>of this release, but the executable also differs from it where this program never writes (changed by another program, or damaged)</source>
        <comment>backup-changed-elsewhere</comment>
        <translation>của phiên bản này, nhưng YahooMessenger.exe cũng khác nó ở những chỗ chương trình này không bao giờ ghi (bị chương trình khác thay đổi, hoặc bị hỏng)</translation>
    </message>
    <message>
        <source>carries patches: it is not an original</source>
        <comment>backup-carries-patches</comment>
        <translation>có bản vá: không phải bản gốc</translation>
    </message>
    <message>
        <source>present, but YahooMessenger.exe was not found, so its release is unknown</source>
        <comment>backup-no-executable</comment>
        <translation>có, nhưng không tìm thấy YahooMessenger.exe nên không rõ phiên bản của nó</translation>
    </message>
    <message>
        <source>as installed</source>
        <comment>skin-as-installed</comment>
        <translation>như khi cài đặt</translation>
    </message>
    <message>
        <source>changed by Quellix</source>
        <comment>skin-changed</comment>
        <translation>đã được Quellix thay đổi</translation>
    </message>
    <message>
        <source>not recognised</source>
        <comment>skin-not-recognised</comment>
        <translation>không nhận ra</translation>
    </message>
    <message>
        <source>missing</source>
        <comment>skin-missing</comment>
        <translation>bị thiếu</translation>
    </message>
    <message>
        <source>Main Messenger Advert</source>
        <comment>main</comment>
        <translation>Quảng cáo cửa sổ chính</translation>
    </message>
    <message>
        <source>Change Room Banner</source>
        <comment>change-room</comment>
        <translation>Banner đổi phòng</translation>
    </message>
    <message>
        <source>Chat Room Advert</source>
        <comment>chat-room</comment>
        <translation>Quảng cáo phòng chat</translation>
    </message>
    <message>
        <source>Webcam Viewer Ad</source>
        <comment>webcam</comment>
        <translation>Quảng cáo xem webcam</translation>
    </message>
    <message>
        <source>Webcam Viewer Ad Medium</source>
        <comment>webcam-medium</comment>
        <translation>Quảng cáo xem webcam cỡ vừa</translation>
    </message>
    <message>
        <source>Webcam Viewer Ad Big</source>
        <comment>webcam-big</comment>
        <translation>Quảng cáo xem webcam cỡ lớn</translation>
    </message>
    <message>
        <source>Webcam Upload Ad</source>
        <comment>webcam-upload</comment>
        <translation>Quảng cáo gửi webcam</translation>
    </message>
    <message>
        <source>Video Call Advert</source>
        <comment>video-call</comment>
        <translation>Quảng cáo gọi video</translation>
    </message>
    <message>
        <source>Urls</source>
        <comment>urls</comment>
        <translation>URL</translation>
    </message>
    <message>
        <source>IM window</source>
        <comment>im-window</comment>
        <translation>Cửa sổ tin nhắn riêng</translation>
    </message>
    <message>
        <source>Friend list</source>
        <comment>friend-list</comment>
        <translation>Danh sách bạn bè</translation>
    </message>
    <message>
        <source>Contact card</source>
        <comment>contact-card</comment>
        <translation>Thẻ liên hệ</translation>
    </message>
    <message>
        <source>Insider Button</source>
        <comment>insider</comment>
        <translation>Nút Insider</translation>
    </message>
    <message>
        <source>Email Button</source>
        <comment>email</comment>
        <translation>Nút Email</translation>
    </message>
    <message>
        <source>Mobile Button</source>
        <comment>mobile</comment>
        <translation>Nút Di động</translation>
    </message>
    <message>
        <source>Voice Button</source>
        <comment>voice</comment>
        <translation>Nút Thoại</translation>
    </message>
    <message>
        <source>Contact Card</source>
        <comment>option-contact-card</comment>
        <translation>Thẻ liên hệ</translation>
    </message>
    <message>
        <source>Plugins Toolbar</source>
        <comment>plugins-toolbar</comment>
        <translation>Thanh công cụ plug-in</translation>
    </message>
    <message>
        <source>Contacts Tab</source>
        <comment>contacts-tab</comment>
        <translation>Tab Liên hệ</translation>
    </message>
    <message>
        <source>YUpdates Tab</source>
        <comment>yupdates-tab</comment>
        <translation>Tab YUpdates</translation>
    </message>
    <message>
        <source>System Notifications</source>
        <comment>system-notifications</comment>
        <translation>Thông báo hệ thống</translation>
    </message>
</context>
<context>
    <name>StatusWindow</name>
    <message>
        <source>Status</source>
        <translation>Trạng thái</translation>
    </message>
    <message>
        <source>Applying selected Options ...</source>
        <translation>Đang áp dụng tùy chọn đã chọn ...</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Tiến độ</translation>
    </message>
    <message>
        <source>Status lines</source>
        <translation>Các dòng trạng thái</translation>
    </message>
    <message>
        <source>Load Yahoo Messenger after closing this window.</source>
        <translation>Mở Yahoo Messenger sau khi đóng cửa sổ này.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Applying Options Complete</source>
        <translation>Đã áp dụng xong tùy chọn</translation>
    </message>
</context>
<context>
    <name>UiOptionsPage</name>
    <message>
        <source>Yahoo UI Options</source>
        <translation>Tùy chọn giao diện Yahoo</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Tùy chọn</translation>
    </message>
    <message>
        <source>Remove Insider Button</source>
        <translation>Gỡ nút Insider</translation>
    </message>
    <message>
        <source>Remove Email Button</source>
        <translation>Gỡ nút Email</translation>
    </message>
    <message>
        <source>Remove Mobile Button</source>
        <translation>Gỡ nút Di động</translation>
    </message>
    <message>
        <source>Remove Voice Button</source>
        <translation>Gỡ nút Thoại</translation>
    </message>
    <message>
        <source>Remove Contact Card</source>
        <translation>Gỡ thẻ liên hệ</translation>
    </message>
    <message>
        <source>Remove Plugins Toolbar</source>
        <translation>Gỡ thanh công cụ plug-in</translation>
    </message>
    <message>
        <source>Remove Contacts Tab</source>
        <translation>Gỡ tab Liên hệ</translation>
    </message>
    <message>
        <source>Remove YUpdates Tab</source>
        <translation>Gỡ tab YUpdates</translation>
    </message>
    <message>
        <source>Remove System Notifications</source>
        <translation>Gỡ thông báo hệ thống</translation>
    </message>
    <message>
        <source>Check All</source>
        <translation>Chọn tất cả</translation>
    </message>
    <message>
        <source>All of the Yahoo UI Options are for Yahoo Messenger 11 and 10 only.</source>
        <translation>Mọi tùy chọn giao diện Yahoo chỉ dành cho Yahoo Messenger 11 và 10.</translation>
    </message>
    <message>
        <source>Yahoo Messenger folder</source>
        <translation>Thư mục Yahoo Messenger</translation>
    </message>
    <message>
        <source>Yahoo Messenger Version:</source>
        <translation>Phiên bản Messenger:</translation>
    </message>
    <message>
        <source>Apply Options</source>
        <translation>Áp dụng tùy chọn</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Failed: </source>
        <translation>Thất bại: </translation>
    </message>
    <message>
        <source>The check for updates could not be made.
</source>
        <translation>Không thể kiểm tra cập nhật.
</translation>
    </message>
    <message>
        <source>There are no new versions available.</source>
        <translation>Không có phiên bản mới.</translation>
    </message>
    <message>
        <source>There are no advertised versions available.
Do you want to open the update web page?</source>
        <translation>Không có phiên bản nào được công bố.
Bạn có muốn mở trang web cập nhật không?</translation>
    </message>
</context>
<context>
    <name>UpdateDownloadDialog</name>
    <message>
        <source>Download New Version</source>
        <translation>Tải xuống phiên bản mới</translation>
    </message>
    <message>
        <source>File :</source>
        <translation>Tệp :</translation>
    </message>
    <message>
        <source>Speed :</source>
        <translation>Tốc độ :</translation>
    </message>
    <message>
        <source>Status :</source>
        <translation>Trạng thái :</translation>
    </message>
    <message>
        <source>Downloading file</source>
        <translation>Đang tải xuống tệp</translation>
    </message>
    <message>
        <source>Elapsed Time :</source>
        <translation>Thời gian đã qua :</translation>
    </message>
    <message>
        <source>Remaining Time :</source>
        <translation>Thời gian còn lại :</translation>
    </message>
    <message>
        <source>Transfer :</source>
        <translation>Đã tải :</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Do you want to cancel the download?</source>
        <translation>Bạn có muốn hủy tải xuống không?</translation>
    </message>
    <message>
        <source>The update was not completed.</source>
        <translation>Cập nhật chưa hoàn tất.</translation>
    </message>
    <message>
        <source>%1 of %2 (%3%)</source>
        <extracomment>%1 of %2 bytes transferred, %3 per cent</extracomment>
        <translation>%1 trên %2 (%3%)</translation>
    </message>
    <message>
        <source>%1/sec</source>
        <translation>%1/giây</translation>
    </message>
</context>
<context>
    <name>UpdateOfferDialog</name>
    <message>
        <source>New Version Available</source>
        <translation>Có phiên bản mới</translation>
    </message>
    <message>
        <source>Readme</source>
        <translation>Đọc trước</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Tải xuống</translation>
    </message>
    <message>
        <source>Open Web Page</source>
        <translation>Mở trang web</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Opens the web page: here Quellix is updated by its package or a new build, not by a Windows installer.</source>
        <translation>Mở trang web: trên máy này, Quellix được cập nhật qua gói phần mềm của nó hoặc một bản biên dịch mới, không qua trình cài đặt Windows.</translation>
    </message>
    <message>
        <source>The downloaded file is corrupted.</source>
        <translation>Tệp đã tải xuống bị hỏng.</translation>
    </message>
    <message>
        <source>The application will close to start the update.</source>
        <translation>Chương trình sẽ đóng để bắt đầu cập nhật.</translation>
    </message>
</context>
<context>
    <name>VersionsPage</name>
    <message>
        <source>Supported Versions</source>
        <translation>Phiên bản được hỗ trợ</translation>
    </message>
    <message>
        <source>Ym Versions</source>
        <translation>Phiên bản Ym</translation>
    </message>
    <message>
        <source>Version Numbers</source>
        <translation>Số phiên bản</translation>
    </message>
    <message>
        <source>Offsets</source>
        <translation>Độ lệch</translation>
    </message>
</context>
</TS>
