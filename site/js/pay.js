// Pay page: shows whom the client asked to recharge for. The client appends
// server= and account= exactly as they stood in the game address, so the
// account arrives percent-encoded; queryValue (js/query.js) decodes it for display.
(function () {
  "use strict";
  var server = queryValue("server") || "";
  var account = queryValue("account") || "";

  document.getElementById("server-shown").textContent = server || "未指定";
  document.getElementById("account-shown").textContent = account || "未指定";
  var serverInput = document.getElementById("server");
  var accountInput = document.getElementById("account");
  serverInput.value = server;
  accountInput.value = account;

  var form = document.getElementById("pay");
  var gain = document.getElementById("gain");
  var msg = document.getElementById("pay-msg");

  function amount() {
    var c = form.querySelector("input[name=amount]:checked");
    return c ? parseInt(c.value, 10) : 0;
  }
  form.addEventListener("change", function () { gain.textContent = String(amount() * 10); });

  function say(text, ok) {
    msg.textContent = text;
    msg.className = "notice show " + (ok ? "ok" : "warn");
  }

  // A mock: nothing is sent anywhere.
  form.addEventListener("submit", function (ev) {
    ev.preventDefault();
    var s = serverInput.value.trim(), a = accountInput.value.trim();
    if (!s || !a) {
      say("请填写服务器和账号。", false);
      return;
    }
    say("演示站点不会发起真实支付。订单预览：双线" + s + "区，账号 " + a + "，" + amount() + " 元，可获得 " + amount() * 10 + " 元宝。", true);
  });
})();
