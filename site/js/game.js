// 接元宝: catch the falling treasure with the bowl, dodge the bombs.
// Positions are kept as fractions of the view, so a resize (the game window
// is resizable and maximisable) keeps every piece where it was.
(function () {
  "use strict";

  // ---- session values from the address -------------------------------
  var sid = queryValue("sid") || "";
  var acc = queryValue("acc") || "";

  function clip(text, max) {
    return text.length > max ? text.slice(0, max - 1) + "…" : text;
  }

  document.getElementById("sid").textContent = sid ? clip(sid, 12) : "—";
  document.getElementById("acc").textContent = acc ? clip(acc, 24) : "游客";
  document.title = "烽火之城" + (sid ? " - 双线" + clip(sid, 12) + "区" : "");

  try {
    var ext = window.external;
    var who = ext ? ext.xxyyzz : undefined;
    if (typeof who === "string" && who) {
      var line = document.getElementById("client");
      line.textContent = "客户端: " + who;
      line.hidden = false;
      document.documentElement.setAttribute("data-client", who);
    }
  } catch (e) {
    // ordinary browser: no external object
  }

  // ---- view ------------------------------------------------------------
  var canvas = document.getElementById("view");
  var ctx = canvas.getContext("2d");
  var W = 0, H = 0, dpr = 1;
  var backdrop = null; // pre-drawn sky and hills, rebuilt on resize

  function resize() {
    dpr = Math.max(1, Math.min(window.devicePixelRatio || 1, 3));
    W = Math.max(1, window.innerWidth);
    H = Math.max(1, window.innerHeight);
    canvas.width = Math.round(W * dpr);
    canvas.height = Math.round(H * dpr);
    buildBackdrop();
    draw();
  }

  function buildBackdrop() {
    backdrop = document.createElement("canvas");
    backdrop.width = canvas.width;
    backdrop.height = canvas.height;
    var g = backdrop.getContext("2d");
    g.scale(dpr, dpr);
    var sky = g.createLinearGradient(0, 0, 0, H);
    sky.addColorStop(0, "#0b0714");
    sky.addColorStop(0.55, "#2a1420");
    sky.addColorStop(0.8, "#5a2a14");
    sky.addColorStop(1, "#1a0e06");
    g.fillStyle = sky;
    g.fillRect(0, 0, W, H);

    // Stars from a fixed seed so they do not jump on resize.
    var seed = 7;
    function rnd() { seed = (seed * 16807) % 2147483647; return seed / 2147483647; }
    for (var i = 0; i < 160; i++) {
      var sx = rnd() * W, sy = rnd() * H * 0.6, sr = rnd() * 1.3 + 0.3;
      g.fillStyle = "rgba(255, 240, 210," + (0.25 + rnd() * 0.6).toFixed(2) + ")";
      g.beginPath(); g.arc(sx, sy, sr, 0, Math.PI * 2); g.fill();
    }

    var moonR = Math.min(W, H) * 0.07;
    var moon = g.createRadialGradient(W * 0.8, H * 0.2, 0, W * 0.8, H * 0.2, moonR * 3);
    moon.addColorStop(0, "rgba(255, 226, 160, .95)");
    moon.addColorStop(0.33, "rgba(255, 200, 110, .55)");
    moon.addColorStop(1, "rgba(255, 200, 110, 0)");
    g.fillStyle = moon;
    g.beginPath(); g.arc(W * 0.8, H * 0.2, moonR * 3, 0, Math.PI * 2); g.fill();

    hills(g, H * 0.72, H * 0.12, "#2c160c", 5);
    hills(g, H * 0.82, H * 0.10, "#160b05", 9);
    g.fillStyle = "#0d0703";
    g.fillRect(0, H * 0.93, W, H * 0.07);
  }

  function hills(g, base, amp, color, phase) {
    g.fillStyle = color;
    g.beginPath();
    g.moveTo(0, H);
    for (var x = 0; x <= W + 20; x += 20) {
      var t = x / W;
      var y = base - amp * (0.5 + 0.3 * Math.sin(t * 7 + phase) + 0.2 * Math.sin(t * 19 + phase * 2));
      g.lineTo(x, y);
    }
    g.lineTo(W, H);
    g.closePath();
    g.fill();
  }

  // ---- game state ------------------------------------------------------
  var KINDS = {
    ingot: { points: 10, label: "元宝" },
    coin: { points: 5, label: "铜钱" },
    gem: { points: 30, label: "宝石" },
    bomb: { points: 0, label: "炸弹" }
  };

  var BEST_KEY = "orvel.catch.best";
  var best = 0;
  try { best = parseInt(window.localStorage.getItem(BEST_KEY), 10) || 0; } catch (e) { best = 0; }

  var state = "ready"; // ready | playing | paused | over
  var score = 0, lives = 3, level = 1, combo = 0;
  var items = [], floaters = [];
  var spawnIn = 0, clock = 0, hurt = 0;
  var bowl = { x: 0.5, target: 0.5 };
  var keys = { left: false, right: false };

  function itemRadius() { return Math.max(14, Math.min(W, H) * 0.035); }
  function bowlWidth() { return Math.max(90, Math.min(W * 0.11, H * 0.22)); }
  function bowlTop() { return H * 0.93 - itemRadius() * 2.2; }

  function reset() {
    score = 0; lives = 3; level = 1; combo = 0;
    items = []; floaters = [];
    spawnIn = 0.5; clock = 0; hurt = 0;
    bowl.x = bowl.target = 0.5;
    updateHud();
  }

  function pickKind() {
    var bombShare = Math.min(0.12 + level * 0.025, 0.35);
    var r = Math.random();
    if (r < bombShare) return "bomb";
    r = (r - bombShare) / (1 - bombShare);
    if (r < 0.08) return "gem";
    if (r < 0.38) return "coin";
    return "ingot";
  }

  function spawn() {
    var kind = pickKind();
    var margin = 0.04;
    items.push({
      kind: kind,
      x: margin + Math.random() * (1 - margin * 2),
      y: -0.05,
      v: (0.22 + level * 0.035) * (0.85 + Math.random() * 0.3) * (kind === "gem" ? 1.3 : 1),
      spin: Math.random() * Math.PI * 2,
      drift: (Math.random() - 0.5) * 0.03
    });
  }

  function addFloater(x, y, text, color) {
    floaters.push({ x: x, y: y, text: text, color: color, t: 0 });
  }

  function step(dt) {
    clock += dt;
    if (hurt > 0) hurt = Math.max(0, hurt - dt);

    // Keyboard moves at a fixed pace; the mouse sets a target to glide to.
    var half = (bowlWidth() / 2 + itemRadius() * 0.2) / W;
    var dir = (keys.right ? 1 : 0) - (keys.left ? 1 : 0);
    if (dir) {
      bowl.x = Math.min(1 - half, Math.max(half, bowl.x + dir * 0.85 * dt));
      bowl.target = bowl.x;
    } else {
      bowl.target = Math.min(1 - half, Math.max(half, bowl.target));
      bowl.x += (bowl.target - bowl.x) * Math.min(1, dt * 18);
    }

    spawnIn -= dt;
    if (spawnIn <= 0) {
      spawn();
      spawnIn = Math.max(0.28, 0.95 - level * 0.07) * (0.7 + Math.random() * 0.6);
    }

    var r = itemRadius();
    var top = bowlTop();
    var bw = bowlWidth();
    var bx = bowl.x * W;
    for (var i = items.length - 1; i >= 0; i--) {
      var it = items[i];
      it.y += it.v * dt;
      it.x = Math.min(0.98, Math.max(0.02, it.x + it.drift * dt));
      it.spin += dt * 2;
      var px = it.x * W, py = it.y * H;
      if (py + r >= top && py - r <= top + r && Math.abs(px - bx) <= bw / 2) {
        items.splice(i, 1);
        catchItem(it, px, top);
      } else if (py - r > H) {
        items.splice(i, 1);
        if (it.kind !== "bomb") combo = 0;
      }
    }

    for (var j = floaters.length - 1; j >= 0; j--) {
      floaters[j].t += dt;
      if (floaters[j].t > 1) floaters.splice(j, 1);
    }
  }

  function catchItem(it, px, py) {
    if (it.kind === "bomb") {
      lives -= 1;
      combo = 0;
      hurt = 0.45;
      addFloater(px, py, "-1 生命", "#ff7a5c");
      updateHud();
      if (lives <= 0) gameOver();
      return;
    }
    combo += 1;
    var bonus = combo >= 5 ? 2 : 1;
    var gained = KINDS[it.kind].points * bonus;
    score += gained;
    addFloater(px, py, "+" + gained + (bonus > 1 ? "  连击×" + combo : ""), it.kind === "gem" ? "#8fe3ff" : "#ffe08a");
    var newLevel = 1 + Math.floor(score / 200);
    if (newLevel !== level) {
      level = newLevel;
      addFloater(W / 2, H * 0.4, "等级 " + level, "#f3d58b");
    }
    updateHud();
  }

  // ---- drawing ---------------------------------------------------------
  function draw() {
    if (!W) return;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    if (backdrop) ctx.drawImage(backdrop, 0, 0);
    ctx.setTransform(dpr, 0, 0, dpr, 0, 0);

    var r = itemRadius();
    for (var i = 0; i < items.length; i++) {
      var it = items[i];
      drawItem(it, it.x * W, it.y * H, r);
    }
    drawBowl(bowl.x * W, bowlTop(), bowlWidth(), r);

    ctx.textAlign = "center";
    ctx.textBaseline = "middle";
    for (var j = 0; j < floaters.length; j++) {
      var f = floaters[j];
      ctx.globalAlpha = Math.max(0, 1 - f.t);
      ctx.fillStyle = f.color;
      ctx.font = "bold " + Math.round(r * 0.9) + "px " + fontFamily;
      ctx.fillText(f.text, f.x, f.y - f.t * r * 3);
    }
    ctx.globalAlpha = 1;

    if (hurt > 0) {
      ctx.fillStyle = "rgba(200, 40, 20," + (hurt * 0.6).toFixed(3) + ")";
      ctx.fillRect(0, 0, W, H);
    }
  }

  var fontFamily = getComputedStyle(document.body).fontFamily || "sans-serif";

  function gold(y0, y1) {
    var g = ctx.createLinearGradient(0, y0, 0, y1);
    g.addColorStop(0, "#fff2b8");
    g.addColorStop(0.45, "#f0c24e");
    g.addColorStop(1, "#a8661a");
    return g;
  }

  // An upright ellipse added to the path: a circle drawn squeezed, as IE 11's canvas has no ellipse().
  function ellipse(x, y, rx, ry) {
    ctx.save();
    ctx.translate(x, y);
    ctx.scale(rx, ry);
    ctx.arc(0, 0, 1, 0, Math.PI * 2);
    ctx.restore();
  }

  function drawItem(it, x, y, r) {
    ctx.save();
    ctx.translate(x, y);
    if (it.kind === "ingot") {
      ctx.fillStyle = gold(-r * 0.5, r * 0.7);
      ctx.beginPath();
      ellipse(0, -r * 0.25, r * 0.5, r * 0.42);
      ctx.fill();
      ctx.beginPath();
      ctx.moveTo(-r * 1.25, -r * 0.45);
      ctx.quadraticCurveTo(-r * 0.9, -r * 0.05, -r * 0.45, -r * 0.1);
      ctx.lineTo(r * 0.45, -r * 0.1);
      ctx.quadraticCurveTo(r * 0.9, -r * 0.05, r * 1.25, -r * 0.45);
      ctx.quadraticCurveTo(r * 1.05, r * 0.75, 0, r * 0.7);
      ctx.quadraticCurveTo(-r * 1.05, r * 0.75, -r * 1.25, -r * 0.45);
      ctx.fill();
      ctx.strokeStyle = "rgba(110, 60, 10, .8)";
      ctx.lineWidth = Math.max(1, r * 0.06);
      ctx.stroke();
    } else if (it.kind === "coin") {
      var cr = r * 0.8;
      ctx.rotate(it.spin * 0.3);
      ctx.fillStyle = gold(-cr, cr);
      ctx.beginPath(); ctx.arc(0, 0, cr, 0, Math.PI * 2); ctx.fill();
      ctx.strokeStyle = "#8a5a1e"; ctx.lineWidth = Math.max(1, r * 0.08);
      ctx.beginPath(); ctx.arc(0, 0, cr * 0.82, 0, Math.PI * 2); ctx.stroke();
      ctx.fillStyle = "#3a2412";
      var h = cr * 0.3;
      ctx.fillRect(-h, -h, h * 2, h * 2);
    } else if (it.kind === "gem") {
      var pulse = 1 + 0.08 * Math.sin(it.spin * 3);
      ctx.scale(pulse, pulse);
      var g = ctx.createLinearGradient(-r, -r, r, r);
      g.addColorStop(0, "#e6fbff");
      g.addColorStop(0.5, "#45c8f0");
      g.addColorStop(1, "#1b5fa8");
      ctx.fillStyle = g;
      ctx.beginPath();
      ctx.moveTo(0, -r); ctx.lineTo(r * 0.8, -r * 0.2); ctx.lineTo(0, r);
      ctx.lineTo(-r * 0.8, -r * 0.2); ctx.closePath(); ctx.fill();
      ctx.strokeStyle = "rgba(255, 255, 255, .7)"; ctx.lineWidth = 1;
      ctx.beginPath(); ctx.moveTo(-r * 0.8, -r * 0.2); ctx.lineTo(r * 0.8, -r * 0.2); ctx.stroke();
    } else {
      var br = r * 0.85;
      var b = ctx.createRadialGradient(-br * 0.35, -br * 0.35, br * 0.1, 0, 0, br);
      b.addColorStop(0, "#6a6a78");
      b.addColorStop(1, "#111116");
      ctx.fillStyle = b;
      ctx.beginPath(); ctx.arc(0, br * 0.1, br, 0, Math.PI * 2); ctx.fill();
      ctx.fillStyle = "#333";
      ctx.fillRect(-br * 0.25, -br * 1.0, br * 0.5, br * 0.3);
      ctx.strokeStyle = "#9a7a50"; ctx.lineWidth = Math.max(1, r * 0.08);
      ctx.beginPath(); ctx.moveTo(0, -br); ctx.quadraticCurveTo(br * 0.4, -br * 1.5, br * 0.6, -br * 1.3); ctx.stroke();
      var flick = 0.6 + 0.4 * Math.sin(it.spin * 9);
      ctx.fillStyle = "rgba(255, 190, 60," + flick.toFixed(2) + ")";
      ctx.beginPath(); ctx.arc(br * 0.62, -br * 1.32, r * 0.18 * (0.7 + flick * 0.5), 0, Math.PI * 2); ctx.fill();
    }
    ctx.restore();
  }

  // The treasure bowl: a wide brown pot with a gold rim.
  function drawBowl(x, top, w, r) {
    var h = r * 1.6;
    ctx.save();
    ctx.translate(x, top);
    var body = ctx.createLinearGradient(0, 0, 0, h);
    body.addColorStop(0, "#9a5a26");
    body.addColorStop(1, "#4a260e");
    ctx.fillStyle = body;
    ctx.beginPath();
    ctx.moveTo(-w / 2, 0);
    ctx.quadraticCurveTo(-w / 2, h, -w * 0.3, h);
    ctx.lineTo(w * 0.3, h);
    ctx.quadraticCurveTo(w / 2, h, w / 2, 0);
    ctx.closePath();
    ctx.fill();
    ctx.fillStyle = gold(-r * 0.2, r * 0.3);
    ctx.beginPath();
    ellipse(0, 0, w / 2 + r * 0.15, r * 0.28);
    ctx.fill();
    ctx.fillStyle = "#2a1505";
    ctx.beginPath();
    ellipse(0, 0, w / 2 - r * 0.1, r * 0.14);
    ctx.fill();
    ctx.fillStyle = "#f3d58b";
    ctx.font = "bold " + Math.round(h * 0.45) + "px " + fontFamily;
    ctx.textAlign = "center";
    ctx.textBaseline = "middle";
    ctx.fillText("聚宝盆", 0, h * 0.55);
    ctx.restore();
  }

  // ---- HUD and overlay -------------------------------------------------
  var el = {
    score: document.getElementById("score"),
    best: document.getElementById("best"),
    level: document.getElementById("level"),
    lives: document.getElementById("lives"),
    overlay: document.getElementById("overlay"),
    title: document.getElementById("ov-title"),
    text: document.getElementById("ov-text"),
    btn: document.getElementById("ov-btn")
  };

  function updateHud() {
    el.score.textContent = String(score);
    el.best.textContent = String(Math.max(best, score));
    el.level.textContent = String(level);
    while (el.lives.firstChild) el.lives.removeChild(el.lives.firstChild);
    for (var i = 0; i < 3; i++) {
      var heart = document.createElement("span");
      heart.textContent = "♥";
      if (i >= lives) heart.className = "lost";
      el.lives.appendChild(heart);
    }
  }

  function showOverlay(title, text, button) {
    el.title.textContent = title;
    el.text.textContent = text;
    el.btn.textContent = button;
    el.overlay.hidden = false;
  }

  function start() {
    if (state === "ready" || state === "over") reset();
    state = "playing";
    el.overlay.hidden = true;
    last = 0;
  }

  function pause() {
    if (state !== "playing") return;
    state = "paused";
    showOverlay("已暂停", "点击或按空格键继续游戏。", "继续游戏");
  }

  function gameOver() {
    state = "over";
    var record = score > best;
    if (record) {
      best = score;
      try { window.localStorage.setItem(BEST_KEY, String(best)); } catch (e) { /* private mode */ }
    }
    updateHud();
    showOverlay("游戏结束", "本局得分 " + score + (record ? "，创造新纪录！" : "，最高分 " + best + "。"), "再来一局");
  }

  function primary() {
    if (state === "playing") pause();
    else start();
  }

  // ---- input -----------------------------------------------------------
  el.overlay.addEventListener("click", function (ev) {
    ev.preventDefault();
    start();
  });

  function pointerTo(clientX) {
    bowl.target = clientX / W;
  }
  canvas.addEventListener("mousemove", function (ev) { pointerTo(ev.clientX); });
  canvas.addEventListener("mousedown", function (ev) {
    if (ev.button === 0 || ev.button === 2) pointerTo(ev.clientX);
  });
  canvas.addEventListener("touchmove", function (ev) {
    if (ev.touches.length) { pointerTo(ev.touches[0].clientX); ev.preventDefault(); }
  }, false);

  document.addEventListener("contextmenu", function (ev) { ev.preventDefault(); });

  function keyName(ev) {
    var k = ev.key;
    if (k === "ArrowLeft" || k === "Left" || k === "a" || k === "A") return "left";
    if (k === "ArrowRight" || k === "Right" || k === "d" || k === "D") return "right";
    if (k === " " || k === "Spacebar" || k === "Enter") return "primary";
    if (k === "p" || k === "P") return "pause";
    // Esc pauses a game in play; otherwise it is left to the client (full screen comes back with it).
    if ((k === "Escape" || k === "Esc") && state === "playing") return "pause";
    return "";
  }

  window.addEventListener("keydown", function (ev) {
    var k = keyName(ev);
    if (!k) return;
    ev.preventDefault();
    if (k === "left" || k === "right") {
      keys[k] = true;
      if (state === "ready") start();
    } else if (!ev.repeat) {
      if (k === "primary") primary();
      else if (state === "playing") pause();
      else if (state === "paused") start();
    }
  });
  window.addEventListener("keyup", function (ev) {
    var k = keyName(ev);
    if (k === "left" || k === "right") keys[k] = false;
  });

  // Hidden by the boss key or left for another window: stop the clock.
  window.addEventListener("blur", function () { keys.left = keys.right = false; pause(); });
  document.addEventListener("visibilitychange", function () { if (document.hidden) pause(); });
  window.addEventListener("resize", resize);

  // ---- loop ------------------------------------------------------------
  var last = 0;
  function frame(t) {
    var dt = last ? Math.min(0.05, (t - last) / 1000) : 0;
    last = t;
    if (state === "playing") step(dt);
    else {
      // Let the last pops fade behind the overlay.
      for (var j = floaters.length - 1; j >= 0; j--) {
        floaters[j].t += dt;
        if (floaters[j].t > 1) floaters.splice(j, 1);
      }
      if (hurt > 0) hurt = Math.max(0, hurt - dt);
    }
    draw();
    window.requestAnimationFrame(frame);
  }

  reset();
  resize();
  window.requestAnimationFrame(frame);
})();
