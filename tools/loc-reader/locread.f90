! Reads a LOC file as gfortran sequential unformatted records and prints
! the register, one value a line, for the golden of tests/sites.
program locread
  implicit none
  character(len=256) :: path
  character(len=80) :: title
  character(len=50) :: attnam
  character(len=40) :: solnam
  character(len=10) :: own(200)
  integer :: version, nsite, nsites(5), lamode, matmax, altmax, tormax, s, j, nb, nf, k
  real :: cridst, rest(13), x(200), y(200), fwrate, seg(4, 50)
  integer :: cap(200), sta(200)
  call get_command_argument(1, path)
  open (10, file=trim(path), form='unformatted', access='sequential', status='old')
  read (10) title
  read (10) version
  read (10) attnam
  read (10) nsite
  read (10) nsites, lamode, matmax, altmax, cridst, tormax, rest
  print '(A,A)', 'TITLE ', trim(title)
  print '(A,I0)', 'VERSION ', version
  print '(A,A)', 'ATTFILE ', trim(attnam)
  print '(A,I0)', 'NSITE ', nsite
  print '(A,5(1X,I0))', 'NSITES', nsites
  print '(A,3(1X,I0),1X,G0.9,1X,I0)', 'PAR', lamode, matmax, altmax, cridst, tormax
  print '(A,13(1X,G0.9))', 'PARREAL', rest
  do s = 1, 5
    if (nsites(s) > 0) then
      read (10) (x(j), y(j), cap(j), sta(j), own(j), j = 1, nsites(s)), solnam
      do j = 1, nsites(s)
        print '(A,I0,1X,I0,2(1X,G0.9),2(1X,I0),1X,A)', 'SITE ', s, j, x(j), y(j), cap(j), sta(j), trim(own(j))
      end do
      print '(A,I0,1X,A)', 'SOLNAM ', s, trim(solnam)
    end if
  end do
  read (10) nb, nf, fwrate
  print '(A,2(1X,I0),1X,G0.9)', 'LINKS', nb, nf, fwrate
  if (nb > 0) then
    read (10) ((seg(j, k), j = 1, 4), k = 1, nb)
    do k = 1, nb
      print '(A,4(1X,G0.9))', 'BARRIER', seg(:, k)
    end do
  end if
  if (nf > 0) then
    read (10) ((seg(j, k), j = 1, 4), k = 1, nf)
    do k = 1, nf
      print '(A,4(1X,G0.9))', 'FREEWAY', seg(:, k)
    end do
  end if
  close (10)
end program locread
