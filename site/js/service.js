// Customer-service feedback form: a mock, nothing leaves the page.
(function () {
  "use strict";
  var form = document.getElementById("feedback");
  var detail = document.getElementById("detail");
  var msg = document.getElementById("fb-msg");
  form.addEventListener("submit", function (ev) {
    ev.preventDefault();
    if (!detail.value.trim()) {
      msg.textContent = "请先描述您遇到的问题。";
      msg.className = "notice show warn";
      detail.focus();
      return;
    }
    msg.textContent = "感谢反馈！我们会尽快处理（演示站点，未实际提交）。";
    msg.className = "notice show ok";
    detail.value = "";
  });
})();
