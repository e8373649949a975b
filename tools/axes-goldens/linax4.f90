! Tick and number-format choice of a linear axis, written from the rules
! alone in REAL*4 as the goldens' reference. Reads cases
!   AXMIN AXMAX FIRST(0/1) ALEN CWID
! one a line, and writes the chosen values and the numbers of the ticks
! that carry one (first direction only), as drawn.
program linax4gold
  implicit none
  real :: axmin, axmax, alen, cwid, hi, lo, d, l, step, scale, p, v
  integer :: ifirst, k, n, ninc, nlab, nmed, m, nexp, e, numch, nblk, numbers, ios, guard, icnt
  integer(8) :: istart, it
  character(len=10) :: labfmt
  character(len=20) :: txt
  character(len=400) :: labels
  do
    read (*, *, iostat=ios) axmin, axmax, ifirst, alen, cwid
    if (ios /= 0) exit
    hi = max(axmin, axmax)
    lo = min(axmin, axmax)
    d = hi - lo
    l = log10(d) - 1.0
    k = int(l)
    if (l <= 0.0) k = k - 1
    step = 0.5 * 10.0**k
    n = int(d / step)
    if (n >= 160) then
      ninc = 4; nlab = 10; nmed = 5
    else if (n >= 80) then
      ninc = 4; nlab = 5; nmed = 5
    else if (n >= 40) then
      ninc = 2; nlab = 5; nmed = 5
    else
      ninc = 1; nlab = 4; nmed = 2
    end if
    do guard = 1, 64
      m = k
      if (ninc * nlab >= 20) m = k + 1
      nexp = int(log10(max(abs(hi), abs(lo))))
      e = nexp + 1
      if (lo < 0.0) e = e + 1
      labfmt = ' '
      if (m >= 0 .and. hi < 10000000.0 .and. lo > -1000000.0) then
        labfmt = '(F10.1)'
        numch = 8; nblk = 8 - e; scale = 1.0; nexp = 0
      else if (m < 0 .and. m >= -5 .and. e - m <= 7) then
        write (labfmt, '(A4,I1,A1)') '(F8.', -m, ')'
        numch = 8; nblk = 7 - e + m; scale = 1.0; nexp = 0
      else
        labfmt = '(F10.7)'
        numch = nexp - m + 3; nblk = 0; scale = 10.0**nexp
      end if
      numbers = (n / nlab) / ninc
      if (real((numch - nblk) * numbers) * cwid <= alen * 0.5) exit
      if (ninc == 1) then
        ninc = 2; nlab = 5; nmed = 5
      else
        nlab = 2 * nlab
        if (nlab == 8) nlab = 10
        if (nlab == 20) then
          ninc = 5; nmed = 4
        end if
      end if
    end do
    if (ifirst == 1) then
      istart = ninc * (int(axmin / step, 8) / ninc)
      if (istart <= 0) istart = istart - ninc
    else
      istart = ninc * (int(axmax / step, 8) / ninc)
      if (istart >= 0) istart = istart + ninc
      ninc = -ninc
    end if
    ! The numbered ticks inside the range, drawn upwards.
    labels = ''
    if (ifirst == 1) then
      it = istart
      icnt = int(mod(it / ninc, int(nlab, 8)))
      do guard = 1, 100000
        p = real(it) * step
        if (p >= hi) exit
        if (p > lo .and. icnt == 0) then
          if (abs(p / scale) < 1.0e-10) then
            txt = '0'
            labels = trim(labels) // '|0'
          else
            v = p / scale + sign(1.0e-9, p)
            write (txt, labfmt) v
            labels = trim(labels) // '|' // txt(1:numch)
          end if
        end if
        it = it + ninc
        icnt = mod(icnt + 1, nlab)
      end do
    end if
    write (*, '(ES16.8,I4,I4,I14,I4,1X,A10,ES16.8,3I4,1X,A)') step, ninc, nlab, istart, nexp, labfmt, scale, &
      numch, nblk, nmed, trim(labels)
  end do
end program linax4gold
