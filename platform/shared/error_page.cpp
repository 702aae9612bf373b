#include "platform/shared/error_page.h"

namespace {

// The launcher's opening and the game window's page: near-black brown under a thin gold rim, gold heading,
// a gold button as on the login page. The button and F5 reload the address the page stands in for. Styles and script
// stay within what the Windows control's engine knows too (no CSS min(), no arrow functions).
constexpr char kPage[] = R"html(<!doctype html>
<html lang="zh-CN"><head><meta charset="utf-8"><title>@TITLE@</title><style>
html, body { margin: 0; height: 100%; background: #0e0905; }
body { display: flex; align-items: center; justify-content: center; color: #cdbb98;
       font: 14px "Noto Sans CJK SC", "AR PL UMing CN", sans-serif; }
main { box-sizing: border-box; width: 440px; max-width: 92vw; padding: 22px 28px; text-align: center;
       border: 1px solid #6e5226; border-radius: 6px; background: linear-gradient(#1f150c, #120c07);
       box-shadow: inset 0 0 18px #000; }
h1 { margin: 0 0 10px; color: #ebc77c; font-size: 20px; letter-spacing: 3px; }
p { margin: 6px 0; line-height: 1.6; }
button { margin: 14px 0 6px; padding: 7px 40px; color: #2b1906; font: inherit; font-size: 15px;
         letter-spacing: 6px; background: linear-gradient(#f4d690, #bf8d3d); border: 1px solid #7a5622;
         border-radius: 3px; cursor: pointer; }
button:hover { background: linear-gradient(#fbe3a8, #cf9c4a); }
.hint { color: #85735a; font-size: 12px; }
</style></head><body>
<main@WAIT_MARK@>
<h1>@TITLE@</h1>
<p>@TEXT@</p>
@RETRY@</main>
</body></html>
)html";

constexpr char kRetry[] = R"html(<p><span id="countdown">@WAIT@</span> 秒后自动重试</p>
<button id="retry" onclick="location.reload()">立即重试</button>
<p class="hint">也可以按 F5 重试</p>
<script>
var left = @WAIT@;
var shown = document.getElementById('countdown');
setInterval(function () { if (left > 1) shown.textContent = --left; }, 1000);
</script>
)html";

struct Words {
    const char* title;
    const char* text;
};

Words WordsFor(PageTrouble trouble)
{
    switch (trouble) {
    case PageTrouble::kCrashed: return {"页面意外停止运行", "页面接连意外中止，稍后将重新载入。"};
    case PageTrouble::kRefused: return {"地址无法使用", "该地址使用了浏览器禁止访问的端口，无法打开。"};
    case PageTrouble::kUnreachable: break;
    }
    return {"无法连接到游戏平台", "网络不通或平台暂时无法访问，请检查网络连接。"};
}

void ReplaceAll(std::string& text, const std::string& mark, const std::string& value)
{
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size())) {
        text.replace(at, mark.size(), value);
    }
}

}  // namespace

std::string ErrorPageHtml(PageTrouble trouble, std::optional<std::chrono::seconds> wait)
{
    const Words words = WordsFor(trouble);
    std::string page = kPage;
    ReplaceAll(page, "@WAIT_MARK@", wait ? " data-wait=\"@WAIT@\"" : "");
    ReplaceAll(page, "@RETRY@", wait ? kRetry : "");
    ReplaceAll(page, "@TITLE@", words.title);
    ReplaceAll(page, "@TEXT@", words.text);
    if (wait) ReplaceAll(page, "@WAIT@", std::to_string(wait->count()));
    return page;
}
